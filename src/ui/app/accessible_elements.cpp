// SPDX-License-Identifier: GPL-3.0-or-later
// accessible_elements.cpp - accessibility interfaces of the skinned elements.
#include "ui/app/accessible_elements.h"

#include "ui/clockface/clock_face.h"
#include "ui/controls/month_calendar.h"
#include "ui/controls/month_view.h"
#include "ui/controls/skin_text.h"
#include "ui/controls/skin_toggle_button.h"
#include "ui/firing/countdown_timer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLocale>

#include <functional>

namespace {
// One of the dial's modes: on or off, one of three.
class AccessibleDialButton : public QAccessibleWidget
{
public:
    // Taking only a SkinToggleButton is what makes the static_casts of widget() below valid.
    explicit AccessibleDialButton(SkinToggleButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
        // Lets Qt report the objects connected to this signal as controlled by the button.
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }
    // Starts from the widget's general state, so focus and visibility are kept, and reads IsOn()
    // at each query, so no copy of the mode can go stale.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = static_cast<const SkinToggleButton*>(widget())->IsOn();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // Goes through click(), so a screen reader's press takes the button's own click path instead
    // of setting the state here. Other action names are ignored.
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<SkinToggleButton*>(widget())->click();
    }
};

// An element whose value is a text the element gives, under a name it is known by. The value is
// its description too, which is what the desktop's accessibility bus passes on to screen readers.
class AccessibleElement : public QAccessibleWidget
{
public:
    // Role and fallback name are fixed here; the value function is kept and called at each query,
    // so the text follows the element.
    AccessibleElement(QWidget* widget, QAccessible::Role role, QString name, std::function<QString()> value)
        : QAccessibleWidget(widget, role), m_name(std::move(name)), m_value(std::move(value))
    {}
    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the widget wins over the built-in one.
        if (t == QAccessible::Name)
            return widget()->accessibleName().isEmpty() ? m_name : widget()->accessibleName();
        if (t == QAccessible::Value || t == QAccessible::Description)
            return m_value();
        return QAccessibleWidget::text(t);
    }

private:
    QString m_name;
    std::function<QString()> m_value;
};

// A static text, read as it is drawn; one the skin hides is hidden from the reader too.
class AccessibleText : public QAccessibleWidget
{
public:
    explicit AccessibleText(SkinText* text) : QAccessibleWidget(text, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? Shown()->Text() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Either reason is enough: a widget that is hidden stays invisible whatever ShowText()
        // says.
        state.invisible = state.invisible || !Shown()->ShowText();
        return state;
    }

private:
    const SkinText* Shown() const { return static_cast<const SkinText*>(widget()); }
};

// Follows the program's default locale; an invalid date gives an empty text.
QString LongDate(const QDate& date)
{
    return QLocale().toString(date, QLocale::LongFormat);
}

// If the digits are "12", a running countdown reads "12 left" and a stopped one "12".
QString TimerValue(const CountdownTimer* timer)
{
    const Countdown& countdown = timer->State();
    const QString digits = QString::fromStdString(countdown.Digits());
    return countdown.Running() ? digits + QStringLiteral(" left") : digits;
}

// The factory Qt calls with an object's class name, then with its base classes' names while the
// answer is nullptr; a subclass is thus described like its base. Each static_cast relies on the
// string matching the class, so renaming a class means changing its string too. Qt keeps the
// returned interface and deletes it when the object goes, which is why the lambdas below may hold
// plain pointers to their widgets.
QAccessibleInterface* Describe(const QString& className, QObject* object)
{
    if (className == QLatin1String("MainWindow"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String("SkinToggleButton"))
        return new AccessibleDialButton(static_cast<SkinToggleButton*>(object));
    if (className == QLatin1String("ClockFace")) {
        auto* face = static_cast<ClockFace*>(object);
        return new AccessibleElement(face, QAccessible::Dial, QStringLiteral("Clock face"),
                                     [face] { return face->AccessibleValue(); });
    }
    if (className == QLatin1String("MonthCalendar")) {
        auto* calendar = static_cast<MonthCalendar*>(object);
        // The calendar has no date of its own to tell; it passes on the one selected in its month
        // view.
        return new AccessibleElement(calendar, QAccessible::Grouping, QStringLiteral("Calendar"),
                                     [calendar] { return LongDate(calendar->View()->SelectedDate()); });
    }
    if (className == QLatin1String("MonthView")) {
        auto* view = static_cast<MonthView*>(object);
        return new AccessibleElement(view, QAccessible::Grouping, QStringLiteral("Days of the month"),
                                     [view] { return LongDate(view->SelectedDate()); });
    }
    if (className == QLatin1String("CountdownTimer")) {
        auto* timer = static_cast<CountdownTimer*>(object);
        return new AccessibleElement(timer, QAccessible::Slider, QStringLiteral("Countdown timer"),
                                     [timer] { return TimerValue(timer); });
    }
    if (className == QLatin1String("SkinText"))
        return new AccessibleText(static_cast<SkinText*>(object));
    // Leaves any other class to Qt's remaining factories and built-in descriptions.
    return nullptr;
}
} // namespace

void InstallAccessibleElements()
{
    // A static local is initialised once, at the first call; later calls skip the lambda.
    static const bool installed = [] {
        QAccessible::installFactory(Describe);
        return true;
    }();
    (void)installed;
}
