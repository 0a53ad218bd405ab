#include "Monkey.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QTimer>
#include <utility>

namespace {

// What typing and pasting draw from: digits most of all, then letters,
// blanks, signs and the marks of decimal numbers, and letters and digits
// of other scripts.
const QString& Characters()
{
    static const QString characters = QStringLiteral("0123456789012345678901234567890123456789"
                                                     "abcxyzABCXYZ  +-+-$.,"
                                                     "\u00e9\u00df\u03a9\u0436\u4e2d\u0663\u00bd");
    return characters;
}

// Controls that answer the mouse or the keyboard: aimed at more often.
const char* const kResponsive[] = {
    "Som", "Term2Invul1", "Term2Invul2", "Invul3", "Invul4", "Label3", "Label10", "Label15",
    "VolgendeOefening", "Image5", "Max", "Max1", "Term1AlleenTientallen", "Term2AlleenTientallen",
    "Optellen", "Aftrekken", "OptellenEnAftrekken", "Model1", "Model2", "Image1", "OKKnop",
};

}  // namespace

Monkey::Monkey(const WindowFixture& fixture, quint64 seed) : f_(fixture), random_(seed)
{
    stop_ = f_.find<TImage>("Image3");
    for (QWidget* w : f_->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() && f_->FindControl(w->objectName()) && w != stop_)
            controls_.push_back(w);
    }
    for (const char* name : kResponsive) {
        QWidget* w = f_.find<TControl>(name)->Widget();
        controls_.insert(controls_.end(), 4, w);
    }
}

QString Monkey::Step()
{
    typed_ = false;
    if (held_)
        return Below(10) < 6 ? Release() : Move();
    if (heldKey_ != Qt::Key_unknown && Below(4) == 0)
        return LetGoOfKey();
    const int roll = Below(100);
    if (roll < 22) return Click(Qt::LeftButton);
    if (roll < 24) return Click(Below(2) ? Qt::RightButton : Qt::MiddleButton);
    if (roll < 38) return Move();
    if (roll < 44) return Press();
    if (roll < 48) return DoubleClick();
    if (roll < 58) return Enter();
    if (roll < 64) return Tab();
    if (roll < 67) return OtherKey();
    if (roll < 71) return MouseKey();
    if (roll < 84) return TypeText();
    if (roll < 90) return TypeAnswer();
    if (roll < 94) return AnswerAll();
    return Paste();
}

QPoint Monkey::Target(QString& what)
{
    for (;;) {
        QPoint point;
        if (Below(5) == 0) {
            point = QPoint(Below(f_->width()), Below(f_->height()));
            what = QStringLiteral("(%1,%2)").arg(point.x()).arg(point.y());
        } else {
            QWidget* w = controls_[size_t(Below(int(controls_.size())))];
            if (!w->isVisible())
                continue;
            const QPoint local = Below(2) ? w->rect().center()
                                          : QPoint(Below(qMax(1, w->width())), Below(qMax(1, w->height())));
            point = f_.at(w, local);
            what = QStringLiteral("%1(%2,%3)").arg(w->objectName()).arg(local.x()).arg(local.y());
        }
        if (f_->childAt(point) != stop_)
            return point;
    }
}

QString Monkey::Click(Qt::MouseButton button)
{
    QString what;
    const QPoint point = Target(what);
    // A right click may open a context menu, and some menus (a scroll
    // bar's) wait in a loop of their own: it is dismissed as soon as it is
    // up, as the learner would.
    if (button != Qt::LeftButton) {
        QTimer::singleShot(0, qApp, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
    }
    QTest::mouseClick(f_.window(), button, {}, point);
    // On a desktop the window that a menu came from is active again once
    // the menu closes; the offscreen platform leaves no window active, so
    // the test gives the activation back as the window system would.
    if (!f_->isActiveWindow() && !QApplication::activePopupWidget()) {
        QApplication::setActiveWindow(&f_.form());
        if (!QTest::qWaitForWindowActive(&f_.form()))
            qWarning("the window did not become active again after a menu");
    }
    return QStringLiteral("click %1 on %2").arg(int(button)).arg(what);
}

QString Monkey::DoubleClick()
{
    QString what;
    const QPoint point = Target(what);
    QTest::mouseDClick(f_.window(), Qt::LeftButton, {}, point);
    return QStringLiteral("double click on ") + what;
}

QString Monkey::Move()
{
    QString what;
    const QPoint point = Target(what);
    QTest::mouseMove(f_.window(), point);
    return QStringLiteral("move to ") + what;
}

QString Monkey::Press()
{
    QString what;
    const QPoint point = Target(what);
    QTest::mousePress(f_.window(), Qt::LeftButton, {}, point);
    held_ = true;
    return QStringLiteral("press on ") + what;
}

QString Monkey::Release()
{
    QString what;
    const QPoint point = Target(what);
    QTest::mouseRelease(f_.window(), Qt::LeftButton, {}, point);
    held_ = false;
    return QStringLiteral("release on ") + what;
}

QString Monkey::Enter()
{
    QTest::keyClick(f_.window(), Below(4) ? Qt::Key_Return : Qt::Key_Enter);
    return QStringLiteral("Enter");
}

QString Monkey::Tab()
{
    if (Below(4) == 0) {
        QTest::keyClick(f_.window(), Qt::Key_Backtab, Qt::ShiftModifier);
        return QStringLiteral("Shift+Tab");
    }
    QTest::keyClick(f_.window(), Qt::Key_Tab);
    return QStringLiteral("Tab");
}

QString Monkey::OtherKey()
{
    typed_ = true;
    static const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_Backspace, "Backspace"}, {Qt::Key_Delete, "Delete"}, {Qt::Key_Left, "Left"},
        {Qt::Key_Right, "Right"},         {Qt::Key_Up, "Up"},         {Qt::Key_Down, "Down"},
        {Qt::Key_Home, "Home"},           {Qt::Key_End, "End"},       {Qt::Key_Escape, "Escape"},
    };
    const auto& [key, name] = keys[Below(int(std::size(keys)))];
    QTest::keyClick(f_.window(), key);
    return QString::fromLatin1(name);
}

QString Monkey::MouseKey()
{
    // The keys that stand for the mouse, and F1 for help; now and then one
    // is held across the events that follow, which may break it off. Never
    // Ctrl+Q, which ends the program as STOP does.
    static const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_F1, "F1"}, {Qt::Key_F2, "F2"}, {Qt::Key_F3, "F3"},
        {Qt::Key_F4, "F4"}, {Qt::Key_F5, "F5"}, {Qt::Key_F6, "F6"},
    };
    const auto& [key, name] = keys[Below(int(std::size(keys)))];
    if (heldKey_ == Qt::Key_unknown && Below(3) == 0) {
        QTest::keyPress(f_.window(), key);
        heldKey_ = key;
        return QStringLiteral("hold %1").arg(QLatin1String(name));
    }
    QTest::keyClick(f_.window(), key);
    return QString::fromLatin1(name);
}

QString Monkey::LetGoOfKey()
{
    QTest::keyRelease(f_.window(), heldKey_);
    const QString name = QKeySequence(heldKey_).toString();
    heldKey_ = Qt::Key_unknown;
    return QStringLiteral("let go of ") + name;
}

void Monkey::TypeCharacter(QChar c)
{
    const Qt::Key key = c == u' ' ? Qt::Key_Space : Qt::Key(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, f_.window(), key, QString(c), Qt::NoModifier);
}

QString Monkey::RandomText(int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += Characters().at(Below(int(Characters().size())));
    return text;
}

QString Monkey::TypeText()
{
    typed_ = true;
    const QString text = RandomText(1 + Below(4));
    for (QChar c : text)
        TypeCharacter(c);
    return QStringLiteral("type \"%1\"").arg(text);
}

QString Monkey::TypeAnswer()
{
    // A learner who knows the answer: select what the field holds and type
    // the solution over it.
    for (const auto& [field, solution] : kAnswerFields) {
        if (f_->focusWidget() != f_.find<TEdit>(field))
            continue;
        const QString answer = f_.find<TLabel>(solution)->Caption();
        QTest::keyClick(f_.window(), Qt::Key_A, Qt::ControlModifier);
        for (QChar c : answer)
            TypeCharacter(c);
        return QStringLiteral("answer \"%1\" in %2").arg(answer, QLatin1String(field));
    }
    return TypeText();
}

QString Monkey::AnswerAll()
{
    // A learner who knows the whole exercise: a click into each shown field
    // and the solution typed over what it holds. Points are rare otherwise,
    // and the score needs them to be put to the test.
    QStringList answers;
    for (const auto& [field, solution] : kAnswerFields) {
        TEdit* edit = f_.find<TEdit>(field);
        if (!edit->isVisible())
            continue;
        QTest::mouseClick(f_.window(), Qt::LeftButton, {}, f_.at(edit));
        QTest::keyClick(f_.window(), Qt::Key_A, Qt::ControlModifier);
        const QString answer = f_.find<TLabel>(solution)->Caption();
        for (QChar c : answer)
            TypeCharacter(c);
        answers << QLatin1String(field) + u'=' + answer;
    }
    // Half the time the learner finishes the exercise at once.
    TLabel* finish = f_.find<TLabel>("Label10");
    if (Below(2) && finish->isVisible()) {
        QTest::mouseClick(f_.window(), Qt::LeftButton, {}, f_.at(finish));
        answers << QStringLiteral("and \"?!\"");
    }
    return QStringLiteral("answer all: ") + answers.join(u' ');
}

QString Monkey::Paste()
{
    typed_ = true;
    // Longer than any field takes, now and then with a line break or a tab.
    QString text = RandomText(3 + Below(10));
    if (Below(4) == 0)
        text.insert(Below(int(text.size())), Below(2) ? u'\n' : u'\t');
    QGuiApplication::clipboard()->setText(text);
    if (Below(3) == 0)
        QTest::keyClick(f_.window(), Qt::Key_Insert, Qt::ShiftModifier);
    else
        QTest::keyClick(f_.window(), Qt::Key_V, Qt::ControlModifier);
    return QStringLiteral("paste \"%1\"").arg(QString(text).replace(u'\n', QLatin1String("\\n")).replace(u'\t', QLatin1String("\\t")));
}
