#pragma once
// A proxy over the application's style that lets controls of the same colours share the style's
// cached pictures.
//
// Qt gives every widget with colours of its own a palette of its own, and styles key the pictures
// they cache (button faces, combo and spin boxes, scroll bars) by that palette's identity; every
// new window with coloured controls then adds pictures no later window can use. Drawing with one
// shared palette per set of colours keeps the cache to what is on screen.
class QStyle;

namespace rt {

// Wraps the application's current style once (again changes nothing).
void shareStylePalettes();

} // namespace rt
