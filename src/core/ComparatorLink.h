// The energy comparator opened with a yearly heat need already filled in.
//
// The page reads the need from its address ("index.html?need=5730"). A file
// address loses its query on the way to the browser (xdg-open opens the bare
// file), so the program opens instead a small page of its own, written in the
// user's cache folder, that sends the browser on to the full address.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace Kaminor {

// The comparator page's address with the need, in kWh a year.
QUrl comparatorAddress(const QString& pagePath, int yearlyNeedKwh);

// A page that sends the browser on to `target` at once, with a link for a
// browser that does not follow.
QByteArray comparatorRedirectPage(const QUrl& target);

// The name of that page in the cache folder.
inline constexpr char ComparatorRedirectName[] = "Comparateur.html";

} // namespace Kaminor
