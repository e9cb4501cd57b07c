#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/Component.h"
#include "platform/ui/Screen.h"

// The message-box service and the file dialogs. Both are answered by the screen's user.
namespace vorda::ui {

enum class MsgDlgBtn { Yes, No, OK, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help, Close };

struct MsgDlgButtons {
    std::uint32_t bits = 0;
    constexpr MsgDlgButtons operator|(MsgDlgButtons other) const { return {bits | other.bits}; }
    constexpr bool Has(MsgDlgBtn b) const { return bits & (1u << static_cast<unsigned>(b)); }
};
constexpr MsgDlgButtons Btn(MsgDlgBtn b)
{
    return {1u << static_cast<unsigned>(b)};
}
inline constexpr MsgDlgButtons mbYes = Btn(MsgDlgBtn::Yes), mbNo = Btn(MsgDlgBtn::No), mbOK = Btn(MsgDlgBtn::OK),
                               mbCancel = Btn(MsgDlgBtn::Cancel), mbAbort = Btn(MsgDlgBtn::Abort),
                               mbRetry = Btn(MsgDlgBtn::Retry), mbIgnore = Btn(MsgDlgBtn::Ignore),
                               mbAll = Btn(MsgDlgBtn::All), mbNoToAll = Btn(MsgDlgBtn::NoToAll),
                               mbYesToAll = Btn(MsgDlgBtn::YesToAll), mbHelp = Btn(MsgDlgBtn::Help),
                               mbClose = Btn(MsgDlgBtn::Close);
inline constexpr MsgDlgButtons mbYesNo = mbYes | mbNo, mbYesNoCancel = mbYes | mbNo | mbCancel,
                               mbOKCancel = mbOK | mbCancel, mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// A message box of the given kind with its buttons (shown in the host's order); returns the
// modal result of the button the user pressed (mrYes, mrNo, mrOk, ...).
ModalResult MessageDlg(const std::string& text, MsgDlgType kind, MsgDlgButtons buttons, int helpContext = 0);
// A plain information box with one OK button and the application's caption.
void ShowMessage(const std::string& text, const std::string& caption = {});

// The host's MessageBox flags and answers (IDOK ... IDNO equal the modal results).
inline constexpr unsigned MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
                          MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10,
                          MB_ICONHAND = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONEXCLAMATION = 0x30,
                          MB_ICONINFORMATION = 0x40, MB_ICONASTERISK = 0x40, MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100,
                          MB_DEFBUTTON3 = 0x200;
inline constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;
int MessageBox(const std::string& text, const std::string& caption, unsigned flags);

// Asks the user; the answer must be one of the request's buttons.
ModalResult AskUser(const MessageBoxRequest& request);

// While one lives on this thread, its call runs before each message box or file dialog waits for
// the person (the innermost first): a save that has written nothing so far lets go of its lock,
// and another user's writes go on while the box waits.
class BeforeThePersonIsAsked {
public:
    explicit BeforeThePersonIsAsked(std::function<void()> call);
    ~BeforeThePersonIsAsked();
    BeforeThePersonIsAsked(const BeforeThePersonIsAsked&) = delete;
    BeforeThePersonIsAsked& operator=(const BeforeThePersonIsAsked&) = delete;
    // Runs the living calls; the boxes and dialogs of this file call it.
    static void RunAll();

private:
    std::function<void()> call_;
    BeforeThePersonIsAsked* previous_;
};

// The folder chooser: starts at `directory` (or `root` when that is empty) and gives the chosen
// folder back in it; false when the user cancelled. With createFolder the user may name a
// folder that does not exist yet: it is created before the call returns. A chosen folder that
// does not exist (and may not be created) counts as cancelled.
bool SelectDirectory(const std::string& caption, const std::string& root, std::string& directory,
                     bool createFolder = true);

// The open and save dialogs as components (forms carry them in their resources).
class FileDialog : public Component {
public:
    explicit FileDialog(Component* owner, FileDialogRequest::Kind kind);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string v) { fileName_ = std::move(v); }
    const std::string& Filter() const { return filter_; }
    void SetFilter(std::string v) { filter_ = std::move(v); }
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(std::string v) { defaultExt_ = std::move(v); }
    const std::string& InitialDir() const { return initialDir_; }
    void SetInitialDir(std::string v) { initialDir_ = std::move(v); }
    const std::string& Title() const { return title_; }
    void SetTitle(std::string v) { title_ = std::move(v); }
    // True when the user chose a file (then in FileName, with the default extension added when
    // the name has none); false when the user cancelled.
    bool Execute();

private:
    FileDialogRequest::Kind kind_;
    std::string fileName_, filter_, defaultExt_, initialDir_, title_;
};

class OpenDialog : public FileDialog {
public:
    explicit OpenDialog(Component* owner) : FileDialog(owner, FileDialogRequest::Kind::Open) {}
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
};

class SaveDialog : public FileDialog {
public:
    explicit SaveDialog(Component* owner) : FileDialog(owner, FileDialogRequest::Kind::Save) {}
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
};

}  // namespace vorda::ui
