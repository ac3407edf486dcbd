/*
 * Plays the program with thousands of random clicks, keys, timer ticks and close requests, and
 * checks after each one that the settings file is well formed and that the keyboard focus is
 * usable. One seeded Dice makes the choices, so a seed replays the same run as long as the rolls
 * come in the same order. An event picks a visible window first and then the kind of input. When
 * the program ends, the test starts it again and goes on.
 */
#include "support/Dice.h"
#include "support/GameTest.h"
#include "support/TextFiles.h"

#include <QApplication>
#include <QRegularExpression>

namespace {

// A variable that is set but isn't a number counts as 0, not as the fallback.
int fromEnvironment(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

/// Sends any input to any window, also to those that a box or a pop-up menu blocks.
class RandomPlayer : public GameTest {
protected:
    void sendEvent() {
        QWidget& target = pickWindow();
        const int choice = dice_.below(100);
        if (choice < 45) {
            constexpr std::array buttons{Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                         Qt::RightButton, Qt::MiddleButton};
            // Rolled in a statement of its own, because C++ leaves the order of function arguments
            // open and a seed could then replay differently.
            const QPoint point = pickPoint(target);
            click(target, dice_.pick(buttons), point);
        } else if (choice < 52) {
            doubleClick(target, pickPoint(target));
        } else if (choice < 80) {
            useKeyboard();
        } else if (choice < 98) {
            tickAnyTimer();
        } else {
            closeWindow(target);
        }
    }

    void expectWellFormedFile() const {
        static const QRegularExpression nineLines(
            R"(\A(?:((25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d))-(?1)-(?1)\r\n){6})"
            R"((?:[^\x00-\x1F\x7F]{0,15}\r\n){2}[0-4]\r\n\z)");
        // Latin-1 maps each byte to one character, so the limit of 15 counts bytes, and a "€"
        // stored as 0x80 passes.
        const QString file = QString::fromLatin1(readBytes(desktop.settingsPath()));
        EXPECT_TRUE(desktop.saves == 0 || nineLines.match(file).hasMatch()) << file.toStdString();
    }

    static void expectKeysCanArrive() {
        // When the active window is not a Form, its focus is left unchecked.
        if (qobject_cast<Form*>(QApplication::activeWindow()) != nullptr) {
            const QWidget* focused = QApplication::focusWidget();
            EXPECT_TRUE(focused != nullptr && focused->isVisible() && focused->isEnabled());
        }
    }

private:
    /// In an order that is the same on every run.
    static QList<QWidget*> loadedForms() {
        QList<QWidget*> forms;
        for (const char* name : {"frmMenu", "frmSolo", "frmMate", "frmColores"}) {
            forms << findForm(name);
        }
        forms.removeAll(nullptr);
        return forms;
    }

    QWidget& pickWindow() {
        QList<QWidget*> windows = loadedForms();
        // Twice each, or the player would spend most of its time blocked.
        for (QWidget* blocker :
             {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
            windows << blocker << blocker;
        }
        windows.removeIf([](const QWidget* each) { return each == nullptr || !each->isVisible(); });
        return *dice_.pick(windows);
    }

    /// On a control chosen at random, so that the small ones get their share.
    QPoint pickPoint(QWidget& target) {
        QList<QWidget*> parts = target.findChildren<QWidget*>() << &target;
        // findChildren also returns dialogs owned by the target and their controls, which are
        // windows apart from it; a part with no visible region would leave no area to roll in.
        parts.removeIf([&target](const QWidget* part) {
            return part->window() != &target || part->visibleRegion().isEmpty();
        });
        const QWidget* part = parts.isEmpty() ? &target : dice_.pick(parts);
        const QRect area = QRect(part->mapTo(&target, QPoint()), part->size()) & target.rect();
        // The braces fix the order of the two rolls, x before y.
        return area.topLeft() + QPoint{dice_.below(area.width()), dice_.below(area.height())};
    }

    void useKeyboard() {
        constexpr std::array keys{Qt::Key_Return, Qt::Key_Escape,    Qt::Key_Tab,
                                  Qt::Key_Space,  Qt::Key_Backspace, Qt::Key_Delete,
                                  Qt::Key_Left,   Qt::Key_Down,      Qt::Key_Home};
        constexpr std::array shortcuts{Qt::Key_A, Qt::Key_X, Qt::Key_Z, Qt::Key_Y};
        constexpr std::array pastes{
            "a\r\nb", "\t", "1E999", "-3", "<b>😀ł€</b>", "Jugador 1", "99999999999999999999999"};
        const int choice = dice_.below(10);
        if (choice < 5) {
            // The code page has "ñ" but not "ł", so both kinds get typed.
            type(dice_.pick(QString("1234567890123456789-.eñł")));
        } else if (choice < 8) {
            press(dice_.pick(keys));
        } else if (choice < 9) {
            press(dice_.pick(shortcuts), Qt::ControlModifier);
        } else {
            paste(dice_.pick(pastes));
        }
    }

    void tickAnyTimer() {
        QList<QTimer*> timers;
        for (const QWidget* form : loadedForms()) {
            // Taking direct children only leaves out timers deeper down, inside the controls.
            timers << form->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
        }
        // From 0 to 0.999, set before the tick so that its handler can draw on it.
        desktop.random = static_cast<float>(dice_.below(1000)) / 1000;
        if (!timers.isEmpty()) {
            time.tick(*dice_.pick(timers));
        }
    }

    Dice dice_{static_cast<unsigned>(fromEnvironment("RANDOM_PLAYER_SEED", 1))};
};

TEST_F(RandomPlayer, NothingCrashesAndTheFileStaysWellFormed) {
    start();
    const int events = fromEnvironment("RANDOM_PLAYER_EVENTS", 5000);
    for (int count = 0; count < events && !HasFailure(); ++count) {
        SCOPED_TRACE(count);
        // Captured by value, as the function may be called after this pass of the loop.
        desktop.networkAlive = [count] { return count % 2 == 0; };
        sendEvent();
        expectWellFormedFile();
        expectKeysCanArrive();
        if (desktop.ended) {
            start();
        }
    }
    // With 5000 events, more than 100 saves are needed.
    EXPECT_GT(desktop.saves, events / 50) << "the player got stuck";
}

} // namespace
