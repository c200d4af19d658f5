// What a screen reader finds in the window's controls and boxes beyond what Qt tells it.
//
//   an entry or result field -> its label, its role and its text, the whole text as one run
//                               of text attributes (LineEditText)
//   a selector (cbb1, cbb2)  -> its accessible name (the design's: what it selects), its text
//                               as the value, and the caption of the label its "describedBy"
//                               property names as the description; its field is its own text
//                               (Qt would name a selector by its text on Linux and give its
//                               field as an object of its own)
//   the emblem (img1)        -> a decoration, hidden
//   an announcement          -> a notification that names what it tells (announcement.h)
//   the notice, the error box -> alerts
// Nothing of this changes what the window shows.
#pragma once

// Makes the controls above known to screen readers; before the first of them is made, since
// Qt keeps the interface it made first for an object's life. A second call adds nothing.
void installAccessibleControls();
