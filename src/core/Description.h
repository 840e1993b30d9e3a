// The plain texts that describe and price the configured stove, for the
// e-mails and the clipboard. They copy what the window shows at call time.
#pragma once

#include "ConfigView.h"
#include "Selection.h"

#include <QString>

namespace Kaminor {

// The stove in a few words: the model and the colour ("Kolda Noir").
QString RetTitrePoele(const ConfigView& view, const Selection& selection);

// What a screen reader says after an accepted choice in group `chosen`, which
// led from `before` to `after`: the stove in a few words, the options the
// rules changed in the other groups, and with prices shown the final cost.
// "Orvo Gris. Aussi changé : Porte de bûcher : Sans. Coût final : 2245,62 €."
QString RetAnnonceChoix(const ConfigView& view, Group chosen, const Selection& before, const Selection& after);

// Seven lines: model and colour, then sides, top plate, tablet, door glass,
// log-store door and the outside-air adapter. Every line ends with EOL.
QString RetDescripPoele(const ConfigView& view, const Selection& selection);

// Four lines: price excluding VAT, price including VAT with the VAT rate, tax
// credit with its rate, final cost (ending with a blank). Every line ends with EOL.
QString RetPrixPoele(const ConfigView& view, const Selection& selection);

} // namespace Kaminor
