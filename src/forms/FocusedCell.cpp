/*
 * Sends a screen reader a focus event for one column's cell in a view's current row, found through
 * the view's table interface. It does nothing without an active assistive tool, the view's focus,
 * a current index or a table interface.
 */
#include "forms/FocusedCell.h"

#include <QAbstractItemView>
#include <QAccessible>

void AnnounceFocusedCell(QAbstractItemView &view, int column)
{
    const QModelIndex current = view.currentIndex();
    if (!QAccessible::isActive() || !view.hasFocus() || !current.isValid())
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&view);
    QAccessibleTableInterface *table = iface ? iface->tableInterface() : nullptr;
    if (QAccessibleInterface *cell = table ? table->cellAt(current.row(), column) : nullptr) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}
