// The lock for the class: for the rest of the run the settings bar looks
// as always but takes no input, from the mouse, the keyboard or a screen
// reader, so that a stray click in a limit box or on a whole-tens box cannot
// start a new series and wipe a child's points.
// What changes no setting goes on: the help texts and tooltips under the
// pointer, and the info picture, which opens the info panel.
#include "childwindow/ChildWindow.h"

#include "app/Unit1.h"

#include "toolkit/AccessibleInterfaces.h"

#include <QEvent>
#include <QLineEdit>

namespace {

// Swallows all that could change a setting: the mouse's buttons and wheel,
// keys, the context menu of a box and text dropped into one.
class GeenInvoer final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }
};

}  // namespace

void VergrendelInstellingen(TForm1& form)
{
    auto* geenInvoer = new GeenInvoer(form.GroupBox1);
    // The controls that can take the focus are the settings; labels,
    // pictures and frames take none and stay as they are.
    for (QWidget* w : form.GroupBox1->findChildren<QWidget*>()) {
        auto* control = dynamic_cast<TControl*>(w);
        if (!control || w->focusPolicy() == Qt::NoFocus)
            continue;
        // Neither a click nor Tab brings the focus there, so no key can
        // reach them either.
        control->TabStop = false;
        w->setFocusPolicy(Qt::NoFocus);
        w->installEventFilter(geenInvoer);
        // What a screen reader says of them: a box is read-only, a choice
        // says so in its description; and a reader can neither press,
        // toggle nor edit them.
        if (auto* vak = qobject_cast<QLineEdit*>(w))
            vak->setReadOnly(true);
        accessible::Lock(w);
        const QString uitleg = w->toolTip();
        w->setAccessibleDescription(uitleg.isEmpty() ? QStringLiteral("Vergrendeld.")
                                                      : uitleg + QStringLiteral(" Vergrendeld."));
    }
}
