// Reading a photo reference back into a selection: typed, pasted or given as a
// "kaminor:" link. The rules are applied to what was read, so a reference that
// no stove has is turned down with the part that is wrong.
#pragma once

#include "Rules.h"
#include "Selection.h"

#include <QString>

namespace Kaminor {

// The scheme of the links that open a stove ("kaminor:TS-PV-N-PGN-DPGN-TPGN-BV").
inline constexpr QLatin1StringView ReferenceScheme("kaminor");

// The link that opens the stove of this reference.
QString referenceLink(const QString& reference);

struct ReferenceReading {
    enum class Fault {
        None,
        Empty,          // nothing but blanks (and the scheme)
        UnknownModel,   // the first piece is no model code
        UnknownPiece,   // a piece that no option has
        MisplacedPiece, // a known piece out of order, or a group given twice
        MissingPiece,   // a group that every reference gives is missing
        Refused,        // the pieces are known but the rules refuse them together
    };

    Fault fault = Fault::None;
    // With no fault: the stove's seven indices (rates 0) and its reference as
    // the program writes it.
    Selection selection;
    QString reference;

    // The wrong part, as it was given ("-DPXX"), and where it stands in the
    // given text; for a refusal, `other` is the piece it clashes with.
    QString part;
    qsizetype position = -1;
    QString other;
    Group group = Group::Body;         // the group of a missing piece
    Refusal refusal = Refusal::None;   // the rule that refused

    bool ok() const { return fault == Fault::None; }
};

// Reads a reference. Blanks around it, the letter case and a leading
// "kaminor:" (or "kaminor://", with a trailing "/") are tolerated, and so are
// typographic dashes in place of hyphens.
ReferenceReading readReference(const QString& text);

// What is wrong, in the user's language: one sentence that names the part.
// Empty when there is no fault.
QString referenceFaultText(const ReferenceReading& reading);

} // namespace Kaminor
