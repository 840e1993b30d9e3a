// Templates: texts whose variable places are marked with "¿%".
#pragma once

#include <QString>
#include <QStringList>

namespace Fncts {

// The template marker.
inline constexpr char16_t TemplateMarker[] = u"¿%";

// Fragment number Partie (from 1) of text cut at every "¿%": a text without a
// marker is one fragment, and fragments may be empty. A number outside the
// fragments is reported in the plain message box and gives the empty text.
QString FracTexte(const QString& text, qint16 Partie);

// The template with its markers replaced by the values, in order. A marker
// without a value stays empty; values beyond the markers are left out.
QString FillTexte(const QString& text, const QStringList& values);

} // namespace Fncts
