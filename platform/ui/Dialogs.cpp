/*
 * Puts questions to the current user of the screen and returns the answers. The message functions
 * differ in how they choose caption, buttons and default, and meet in AskUser, while the file and
 * folder dialogs meet in AskForFile. Both run the calls registered by BeforeThePersonIsAsked
 * objects, ask, and then return the focus. Those objects form a stack for each thread, linked
 * through the objects themselves, so they must be destroyed in reverse order of creation.
 */
#include "platform/ui/Dialogs.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/ui/ClassBuilder.h"

namespace vorda::ui {
namespace {

// The order matters: MessageDlg lists its buttons in this order, and may take the first of them as
// the default.
constexpr std::array<std::pair<MsgDlgBtn, ModalResult>, 12> kButtonResults{{
    {MsgDlgBtn::Yes, mrYes},
    {MsgDlgBtn::No, mrNo},
    {MsgDlgBtn::OK, mrOk},
    {MsgDlgBtn::Cancel, mrCancel},
    {MsgDlgBtn::Abort, mrAbort},
    {MsgDlgBtn::Retry, mrRetry},
    {MsgDlgBtn::Ignore, mrIgnore},
    {MsgDlgBtn::All, mrAll},
    {MsgDlgBtn::NoToAll, mrNoToAll},
    {MsgDlgBtn::YesToAll, mrYesToAll},
    {MsgDlgBtn::Help, mrHelp},
    {MsgDlgBtn::Close, mrClose},
}};

std::string KindCaption(MsgDlgType kind)
{
    switch (kind) {
        case MsgDlgType::Warning:
            return "Aviso";
        case MsgDlgType::Error:
            return "Erro";
        case MsgDlgType::Information:
            return "Informação";
        case MsgDlgType::Confirmation:
            return "Confirmação";
        case MsgDlgType::Custom:
            return {};
    }
    // Reached only by a value outside the enumerators, which gets an empty caption like Custom.
    return {};
}

thread_local BeforeThePersonIsAsked* tInnermostBeforeAsking = nullptr;

bool Has(const std::vector<ModalResult>& buttons, ModalResult b)
{
    return std::find(buttons.begin(), buttons.end(), b) != buttons.end();
}

// An empty result means no file was chosen. The focus is returned in that case too.
std::optional<std::string> AskForFile(const FileDialogRequest& request)
{
    BeforeThePersonIsAsked::RunAll();
    auto chosen = TheScreen().CurrentUser().AnswerFileDialog(request);
    TheScreen().ReturnFocus();
    return chosen;
}

}  // namespace

BeforeThePersonIsAsked::BeforeThePersonIsAsked(std::function<void()> call)
    : call_(std::move(call)), previous_(tInnermostBeforeAsking)
{
    tInnermostBeforeAsking = this;
}

// Restores the object that was innermost at construction, which is right only while this one is
// still the innermost.
BeforeThePersonIsAsked::~BeforeThePersonIsAsked()
{
    tInnermostBeforeAsking = previous_;
}

void BeforeThePersonIsAsked::RunAll()
{
    // Runs from the innermost object outwards. Each must hold a callable, since calling an empty
    // std::function throws.
    for (BeforeThePersonIsAsked* each = tInnermostBeforeAsking; each; each = each->previous_) each->call_();
}

ModalResult AskUser(const MessageBoxRequest& request)
{
    BeforeThePersonIsAsked::RunAll();
    const ModalResult answer = TheScreen().CurrentUser().AnswerMessageBox(request);
    // Callers rely on getting one of the buttons they offered, so any other answer is raised as a
    // script failure, before the focus is returned.
    if (!Has(request.buttons, answer))
        throw ScriptFailure("the answer " + ModalResultName(answer) + " is not a button of the message box " +
                            request.Describe());
    TheScreen().ReturnFocus();
    return answer;
}

ModalResult MessageDlg(const std::string& text, MsgDlgType kind, MsgDlgButtons buttons, int)
{
    MessageBoxRequest request;
    request.text = text;
    request.kind = kind;
    request.caption = KindCaption(kind);
    for (const auto& [button, result] : kButtonResults)
        if (buttons.Has(button)) request.buttons.push_back(result);
    // An empty set still needs a way out of the box, and the default chosen below reads the first
    // button.
    if (request.buttons.empty()) request.buttons.push_back(mrOk);
    // OK is preferred, then Yes, then the first in table order: Retry with Abort defaults to
    // Abort.
    request.defaultButton = Has(request.buttons, mrOk)    ? mrOk
                            : Has(request.buttons, mrYes) ? mrYes
                                                          : request.buttons[0];
    return AskUser(request);
}

void ShowMessage(const std::string& text, const std::string& caption)
{
    MessageBoxRequest request;
    request.text = text;
    request.caption = caption;
    request.kind = MsgDlgType::Custom;
    request.buttons = {mrOk};
    request.defaultButton = mrOk;
    // The answer can be dropped, because AskUser accepts nothing but OK here.
    AskUser(request);
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    static const std::array<std::vector<ModalResult>, 6> kSets{{
        {mrOk},
        {mrOk, mrCancel},
        {mrAbort, mrRetry, mrIgnore},
        {mrYes, mrNo, mrCancel},
        {mrYes, mrNo},
        {mrRetry, mrCancel},
    }};
    MessageBoxRequest request;
    request.text = text;
    request.caption = caption;
    // The low four bits pick the button set, and values above 5 are held to the last set, so the
    // index stays in range.
    request.buttons = kSets.at(std::min<std::size_t>(flags & 0xF, kSets.size() - 1));
    switch (flags & 0xF0) {
        case MB_ICONERROR:
            request.kind = MsgDlgType::Error;
            break;
        case MB_ICONQUESTION:
            request.kind = MsgDlgType::Confirmation;
            break;
        case MB_ICONWARNING:
            request.kind = MsgDlgType::Warning;
            break;
        case MB_ICONINFORMATION:
            request.kind = MsgDlgType::Information;
            break;
        default:
            request.kind = MsgDlgType::Custom;
            break;
    }
    // Bits 8 to 11 give the default button's position. Flags 0x104 pick Yes and No with position
    // 1, so No. With 0x304 the position 3 is held to 1, again No.
    const std::size_t defaultIndex = (flags >> 8) & 0xF;
    request.defaultButton = request.buttons[std::min(defaultIndex, request.buttons.size() - 1)];
    return AskUser(request);
}

const ClassInfo& FileDialog::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<FileDialog>("FileDialog", &Component::StaticInfo())
                                      .Property("FileName", &FileDialog::FileName, &FileDialog::SetFileName)
                                      .Property("Filter", &FileDialog::Filter, &FileDialog::SetFilter)
                                      .Property("DefaultExt", &FileDialog::DefaultExt, &FileDialog::SetDefaultExt)
                                      .Property("InitialDir", &FileDialog::InitialDir, &FileDialog::SetInitialDir)
                                      .Property("Title", &FileDialog::Title, &FileDialog::SetTitle)
                                      .Build();
    return info;
}

FileDialog::FileDialog(Component* owner, FileDialogRequest::Kind kind) : Component(owner), kind_(kind) {}

bool FileDialog::Execute()
{
    const auto chosen = AskForFile({kind_, title_, fileName_, initialDir_, filter_, defaultExt_});
    if (!chosen) return false;
    std::string name = *chosen;
    // Only a name without an extension gets the default one, which may be given with or without
    // its dot. With "txt", "report" becomes "report.txt" and "report.csv" stays as it is.
    if (!defaultExt_.empty() && std::filesystem::path(name).extension().empty()) {
        const std::string ext = defaultExt_.front() == '.' ? defaultExt_ : "." + defaultExt_;
        name += ext;
    }
    fileName_ = std::move(name);
    return true;
}

// The dialog starts in the directory passed in, or in root when that is empty. The directory is
// overwritten only on success, so after false the caller still has its old value.
bool SelectDirectory(const std::string& caption, const std::string& root, std::string& directory, bool createFolder)
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Folder;
    request.title = caption;
    request.fileName = directory;
    request.initialDir = directory.empty() ? root : directory;
    request.createFolder = createFolder;
    const auto chosen = AskForFile(request);
    if (!chosen || chosen->empty()) return false;
    const std::filesystem::path folder(*chosen);
    std::error_code error;
    // With the error code, a path that cannot be examined counts as not being a directory instead
    // of throwing. Creating the folder below has no such argument, so a failure there throws.
    if (!std::filesystem::is_directory(folder, error)) {
        if (!createFolder) return false;
        std::filesystem::create_directories(folder);
    }
    directory = *chosen;
    return true;
}

const ClassInfo& OpenDialog::StaticInfo()
{
    // Adds no properties of its own and names FileDialog's description as its parent, as
    // SaveDialog does below.
    static const ClassInfo info = ClassBuilder<OpenDialog>("OpenDialog", &FileDialog::StaticInfo()).Build();
    return info;
}

const ClassInfo& SaveDialog::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<SaveDialog>("SaveDialog", &FileDialog::StaticInfo()).Build();
    return info;
}

}  // namespace vorda::ui
