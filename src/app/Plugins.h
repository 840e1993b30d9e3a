// The libraries the program loads when it needs them: sound output (after the
// window's first frame, or at the first sound) and the HTTP client (at the first
// update check). They live in <folder of the executable>/../lib/kaminor.
// Without them the program runs silently and an update check fails as a network error.
#pragma once

#include <QString>

class QObject;

namespace Kaminor {

class HttpClient;
class SoundOutput;

namespace Plugins {

QString folder();
// Uses another folder (tests); an empty path goes back to the default. What was
// loaded is forgotten, so the next call looks in the new folder.
void setFolder(const QString& folder);

// The sound output; loaded on the first call, nullptr when it cannot be.
SoundOutput* soundOutput();
// Whether soundOutput() has been called since the start or the last setFolder().
bool soundOutputLookedFor();
// A new HTTP client owned by parent, nullptr when the library cannot be loaded.
HttpClient* createHttpClient(QObject* parent);

} // namespace Plugins
} // namespace Kaminor
