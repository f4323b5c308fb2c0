#pragma once
// The program's style: Fusion, whatever the desktop's, with its standard icons (title-bar
// buttons, calendar arrows) made once and shared: Qt's own style reads and decodes every size of
// an icon's picture files each time one is asked for, which every child window and calendar does
// as it is made.
//
// Controls of the same colours share the style's cached pictures too: Qt gives every widget with
// colours of its own a palette of its own, and styles key the pictures they cache (button faces,
// combo and spin boxes, group boxes) by that palette's identity, so every new window with coloured
// controls would add pictures that outlive it. The style draws with one palette per set of colours.
// A disabled control is drawn in its disabled colours and never lit up under the mouse.
//
//   rt::shareStyleResources();   // once the application exists (the program's look does it);
//                                // calling it again changes nothing
namespace rt {

void shareStyleResources();

} // namespace rt
