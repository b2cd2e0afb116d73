#pragma once

// The engine's English texts that a player sees or hears: card names and
// hand categories. The engine has no Qt, so such a text is only marked here;
// the translation tool collects it under its context (this marker is given
// to lupdate as an alias of its own no-op marker), and the window looks the
// player's words up under the same context.
#define DRUVELO_TRANSLATABLE(context, text) text
