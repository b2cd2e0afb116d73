#pragma once

// The program's icon: a chip, drawn at 16, 32, 48, 64, 128 and 256 pixels.
// Only the sizes asked for are ever decoded, each when first asked for.

#include <QIcon>

QIcon ProgramIcon();
