#pragma once
// The window renderer under Qt's offscreen platform: one QApplication for the test process, the
// renderer installed as the screen's user, and a driver that plays a person's steps on the
// widgets (QTest clicks and keys) while the model runs its modal loops:
//
//   GuiFixture f;                                    // QApplication, QtUser installed
//   f.driver.When("the dialog", f.Shown("F_X"), [&] { QTest::mouseClick(f.Button("F_X", "B_OK"), Qt::LeftButton); });
//   f.driver.Play([&] { form->ShowModal(); });       // steps run inside the modal loop
//   f.Screenshot("F_X");                             // build/gui-screens/F_X.png
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSize>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "host/gui/QtConvert.h"
#include "host/gui/QtTranslation.h"
#include "host/gui/QtUser.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "support/BuildFolder.h"
#include "support/Watchdog.h"

namespace vorda::test {

inline std::filesystem::path ScreenshotDir()
{
    const std::filesystem::path dir = BuildDir() / "gui-screens";
    std::filesystem::create_directories(dir);
    return dir;
}

// The screen of the offscreen platform: an office laptop's, 1366×768 (Qt's own is 800×800).
inline constexpr int kScreenWidth = 1366;
inline constexpr int kScreenHeight = 768;

// The size of the offscreen screen: the office laptop's, unless a test executable asks, before its
// application is made, for another (the laptop's less its taskbar).
inline QSize& OfficeScreen()
{
    static QSize size(kScreenWidth, kScreenHeight);
    return size;
}

// The offscreen platform on that screen, unless a display is asked for.
inline void UseOfficeScreen()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && std::string_view(platform) != "offscreen") return;
    const QSize size = OfficeScreen();
    const std::filesystem::path config = ScreenshotDir() / ("offscreen-screen-" + std::to_string(size.width()) + "x" +
                                                            std::to_string(size.height()) + ".json");
    // Written whole under a name of this process, then renamed: test processes run side by side.
    const std::filesystem::path partial = config.string() + "." + std::to_string(::getpid());
    std::ofstream(partial) << "{\"screens\": [{\"name\": \"office\", \"x\": 0, \"y\": 0, \"width\": " << size.width()
                           << ", \"height\": " << size.height()
                           << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
    std::filesystem::rename(partial, config);
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
}

// The process's application, on the offscreen platform's office screen unless a display is asked
// for, with Qt's own texts in Portuguese as `vorda-host gui` has them. It goes when the tests end,
// before the statics of the libraries and of Qt itself.
class GuiEnvironment : public ::testing::Environment {
public:
    QApplication& Application()
    {
        if (!app_) {
            UseOfficeScreen();
            app_ = std::make_unique<QApplication>(argc_, argv_);
            QApplication::setApplicationDisplayName("vorda");
            EXPECT_TRUE(gui::InstallPortuguese(*app_)) << "Qt's Portuguese translation (qt6-translations-l10n)";
        }
        return *app_;
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "vorda-gui-tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

inline GuiEnvironment& TheGuiEnvironment()
{
    // Google Test owns the environments it is given.
    static GuiEnvironment& environment =
        *static_cast<GuiEnvironment*>(::testing::AddGlobalTestEnvironment(new GuiEnvironment));
    return environment;
}
inline const bool kGuiEnvironmentRegistered = (TheGuiEnvironment(), true);

inline QApplication& GuiApplication()
{
    return TheGuiEnvironment().Application();
}

// The C library's locale as the application's making sets it on a Brazilian desktop
// (LANG=pt_BR.UTF-8): numbers with a decimal comma. The locale is made once into the build folder
// from glibc's sources (Debian's `locales`), as a desktop has it generated; the one before comes
// back at the end.
class BrazilianDesktopLocale {
public:
    BrazilianDesktopLocale() : before_(std::setlocale(LC_ALL, nullptr))
    {
        const std::filesystem::path folder = BuildDir() / "locale";
        if (!std::filesystem::exists(folder / "pt_BR.UTF-8")) {
            // Made under a name of this process, then renamed: test processes run side by side.
            const std::filesystem::path partial = folder / ("pt_BR.UTF-8." + std::to_string(::getpid()));
            std::filesystem::create_directories(folder);
            const std::string make = "localedef -i pt_BR -f UTF-8 '" + partial.string() + "' >/dev/null 2>&1";
            std::error_code ignored;
            if (std::system(make.c_str()) == 0) std::filesystem::rename(partial, folder / "pt_BR.UTF-8", ignored);
            std::filesystem::remove_all(partial, ignored);
        }
        setenv("LOCPATH", folder.c_str(), 1);
        active_ = std::setlocale(LC_ALL, "pt_BR.UTF-8") != nullptr;
    }
    ~BrazilianDesktopLocale()
    {
        std::setlocale(LC_ALL, before_.c_str());
        unsetenv("LOCPATH");
    }
    BrazilianDesktopLocale(const BrazilianDesktopLocale&) = delete;
    BrazilianDesktopLocale& operator=(const BrazilianDesktopLocale&) = delete;
    bool Active() const { return active_; }

private:
    std::string before_;
    bool active_ = false;
};

// A person's steps, each run once its condition holds, on a timer of Qt's loop: the steps go on
// inside whatever loop runs (a modal form's, a message box's), as a person's clicks would.
class Driver {
public:
    explicit Driver(gui::QtUser& user) : user_(user) {}

    Driver& When(std::string what, std::function<bool()> ready, std::function<void()> act)
    {
        steps_.push_back({std::move(what), std::move(ready), std::move(act)});
        return *this;
    }
    Driver& Then(std::string what, std::function<void()> act)
    {
        return When(
            std::move(what), [] { return true; }, std::move(act));
    }

    // Runs `body` while the steps play, then lets the rest play; a step that cannot run within
    // the time-out fails the test and ends every modal loop. The time-out covers every step of
    // the play: a long walk through the editor's sheets takes two seconds in a Release build
    // and twenty times that under the sanitizers on a loaded machine. It is kept by a watchdog
    // thread, so that it holds also when the loop itself is stuck (a dialog blocked reading a
    // file): the process then ends, naming the step and printing every thread's stack.
    void Play(const std::function<void()>& body = {}, std::chrono::milliseconds timeout = std::chrono::seconds(90),
              Watchdog::Duration grace = Watchdog::kGrace)
    {
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { Tick(); });
        // The stop is posted to the loop with the timer as its context: once the play is over,
        // a stop still queued goes with the timer.
        Watchdog watchdog(
            "the play", timeout,
            [this, &timer] {
                QMetaObject::invokeMethod(
                    &timer, [this] { OutOfTime(); }, Qt::QueuedConnection);
            },
            grace);
        watchdog_ = &watchdog;
        timer.start();
        if (body) body();
        while ((!steps_.empty() || dispatched_) && !user_.Abandoned()) QTest::qWait(5);
        timer.stop();
        watchdog_ = nullptr;
        QApplication::processEvents();
    }
    bool Done() const { return steps_.empty(); }

private:
    struct Step {
        std::string what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void OutOfTime()
    {
        if (user_.Abandoned()) return;
        if (steps_.empty())
            ADD_FAILURE() << "the model's loops never ended after the last step";
        else
            ADD_FAILURE() << "the step \"" << steps_.front().what << "\" never became possible";
        steps_.clear();
        user_.Abandon("out of time");
    }
    void Tick()
    {
        // While the window holds the person's input (a step that repaints as it works), their
        // steps wait as their clicks would.
        if (user_.Abandoned() || user_.InputHeld()) return;
        if (steps_.empty()) {
            watchdog_->Awaiting("the end of the model's loops after the last step");
            return;
        }
        watchdog_->Awaiting("the step \"" + steps_.front().what + "\" to become possible");
        if (dispatched_ || !steps_.front().ready()) return;
        // Each step runs from a timer of its own: one that opens a modal loop (a message box)
        // leaves this one ticking, so the next steps run inside that loop.
        auto step = std::make_shared<Step>(std::move(steps_.front()));
        steps_.pop_front();
        dispatched_ = true;
        Dispatch(std::move(step));
    }
    void Dispatch(std::shared_ptr<Step> step)
    {
        QTimer::singleShot(0, [this, step] {
            // Dispatched just before the window began to hold the input: it waits for the end.
            if (user_.InputHeld() && !user_.Abandoned()) return Dispatch(step);
            dispatched_ = false;
            if (watchdog_) watchdog_->Awaiting("the step \"" + step->what + "\" to end");
            step->act();
        });
    }
    bool dispatched_ = false;
    Watchdog* watchdog_ = nullptr;

    gui::QtUser& user_;
    std::deque<Step> steps_;
};

class GuiFixture {
public:
    GuiFixture() : app_(GuiApplication()), installed_(user)
    {
        user.OnFailure = [this](const std::string& message) { failures.push_back(message); };
    }
    ~GuiFixture() { QApplication::processEvents(); }
    GuiFixture(const GuiFixture&) = delete;
    GuiFixture& operator=(const GuiFixture&) = delete;

    // The window of a form that the screen knows by name (null when none is shown).
    QWidget* Window(const std::string& formName) const
    {
        ui::Form* form = ui::TheScreen().FindForm(formName);
        QWidget* window = form ? user.WindowOf(*form) : nullptr;
        return window && window->isVisible() ? window : nullptr;
    }
    std::function<bool()> Shown(std::string formName) const
    {
        // Shown and active, as the person's window is when they start to act in it.
        return [this, formName] { return Window(formName) != nullptr && Window(formName)->isActiveWindow(); };
    }
    // A widget of a shown form by its control's name.
    template <class W = QWidget>
    W* Widget(const std::string& formName, const std::string& name) const
    {
        QWidget* window = Window(formName);
        W* found = window ? window->findChild<W*>(gui::ToQt(name)) : nullptr;
        if (!found) ADD_FAILURE() << "no widget " << name << " on " << formName;
        return found;
    }
    QAbstractButton* Button(const std::string& formName, const std::string& name) const
    {
        return Widget<QAbstractButton>(formName, name);
    }
    static QMessageBox* MessageBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }
    static std::function<bool()> BoxShown()
    {
        return [] { return MessageBox() != nullptr && MessageBox()->isVisible(); };
    }
    // Presses the box's button of this modal result ("mrYes").
    static void Answer(const char* button)
    {
        QMessageBox* box = MessageBox();
        ASSERT_NE(box, nullptr);
        auto* pressed = box->findChild<QAbstractButton*>(button);
        ASSERT_NE(pressed, nullptr) << "the box has no button " << button;
        QTest::mouseClick(pressed, Qt::LeftButton);
    }
    // Saves what the window shows, as the person sees it, as a test artefact.
    std::filesystem::path Screenshot(const std::string& formName, const std::string& file = {}) const
    {
        QWidget* window = Window(formName);
        if (!window) {
            ADD_FAILURE() << "no window " << formName << " to photograph";
            return {};
        }
        QApplication::processEvents();
        const auto path = ScreenshotDir() / ((file.empty() ? formName : file) + ".png");
        EXPECT_TRUE(window->grab().save(gui::ToQt(path.string()))) << path;
        return path;
    }

    std::vector<std::string> failures;

private:
    QApplication& app_;

public:
    gui::QtUser user;
    Driver driver{user};

private:
    ui::ScopedUser installed_;
};

// Clicks a widget and lets the events it causes run.
inline void Click(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Typing on a widget, accented letters too (QTest's own typing knows only ASCII keys).
inline void Keys(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Clicks into an edit at its start and types there.
inline void TypeInto(QWidget* edit, const char* text)
{
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2));
    Keys(edit, QString::fromUtf8(text));
}

// The table view of a grid's widget.
inline QTableView* Table(QWidget* grid)
{
    QTableView* view = grid ? grid->findChild<QTableView*>() : nullptr;
    if (!view) ADD_FAILURE() << "no table view in the grid's widget";
    return view;
}

// The texts of the column titled `title`, top to bottom, as the table shows them.
inline std::vector<std::string> ColumnTexts(QTableView* view, const QString& title)
{
    std::vector<std::string> out;
    if (!view) return out;
    QAbstractItemModel& m = *view->model();
    for (int c = 0; c < m.columnCount(); ++c) {
        if (m.headerData(c, Qt::Horizontal).toString() != title) continue;
        for (int r = 0; r < m.rowCount(); ++r) out.push_back(m.index(r, c).data().toString().toStdString());
        return out;
    }
    ADD_FAILURE() << "no column " << title.toStdString();
    return out;
}

// Clicks (or double-clicks) a cell of a table.
inline void ClickCell(QTableView* view, int row, int column, bool twice = false)
{
    ASSERT_NE(view, nullptr);
    const QPoint at = view->visualRect(view->model()->index(row, column)).center();
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace vorda::test
