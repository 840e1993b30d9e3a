// The HTTP client of the update check, provided by a library that the program
// loads the first time a check is made (see Plugins.h).
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace Kaminor {

class HttpClient : public QObject {
public:
    // What came of a GET: a page (whatever its HTTP status) or a network error.
    struct Result {
        bool pageReceived = false;
        QString address;    // the page's address
        QByteArray content; // empty when the page was longer than allowed
        int errorCode = 0;  // the client's code of the network error
    };
    using Done = std::function<void(const Result&)>;

    using QObject::QObject;

    // Starts a GET without proxy. done is called once, from the event loop, unless
    // the client is deleted first. A transfer that takes longer than timeoutMs in
    // all is a network error (timeout); a page longer than maxBytes is cut off and
    // given with an empty content.
    virtual void get(const QUrl& url, int timeoutMs, qint64 maxBytes, Done done) = 0;
};

// The code of a check that could not be made because the client is not there:
// the client's own code for an unknown network error.
inline constexpr int HttpClientMissingError = 99;

} // namespace Kaminor

// What the HTTP library exports, under this name: a new client, owned by parent.
inline constexpr char KaminorHttpEntryName[] = "kaminor_http_client_v1";
using KaminorHttpEntry = Kaminor::HttpClient* (*)(QObject* parent);
