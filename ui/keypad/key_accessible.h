// What a screen reader, switch access or voice control finds on a key of the keypad.
#pragma once

namespace zunoria {

// Gives every key a press action that clicks it at once: the toolkit's own animates the click,
// and a second press within the animation's tenth of a second was swallowed while it still
// reported success. The toolkit keeps the first interface it makes for a widget, and a key
// asks for one as soon as it is named while a screen reader listens, so each key calls this
// before it is named. Calls after the first do nothing.
void InstallKeyAccessible();

}  // namespace zunoria
