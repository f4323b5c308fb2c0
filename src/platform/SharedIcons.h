#pragma once
// The style's standard icons (title-bar buttons, calendar arrows) made once and shared: Qt's
// own style reads and decodes every size of an icon's picture files each time one is asked for,
// which every child window and calendar does as it is made.
//
//   rt::shareStandardIcons();   // once the application exists; calling it again changes nothing
namespace rt {

void shareStandardIcons();

} // namespace rt
