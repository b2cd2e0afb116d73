#pragma once

// The one typeface of the program, bundled so that every machine renders the
// same text at the same pixel sizes: Liberation Sans, metric-compatible with
// the sans-serif faces the layout was made for.

#include <QFont>

enum class TWeight { Regular, Bold };

// The bundled face at a size in pixels (at 96 dots per inch).
QFont UiFont(int pixelSize, TWeight weight = TWeight::Regular);
