#pragma once

class QAbstractItemView;

// Tells a screen reader which cell of the list has the focus: a list reports
// it only when its current row changes, so entering a list with a row
// already current says just the list's name. Call it queued after the
// list's own focus event; nothing happens unless the list has the focus.
void AnnounceFocusedCell(QAbstractItemView &view, int column);
