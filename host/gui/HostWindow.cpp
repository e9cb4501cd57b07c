/*
 * Builds the window from which a person loads plug-ins, calls their exports and reads the results
 * in a log. The routing and parameters groups each drive one library, held by a pointer that is
 * null while it is not loaded; the parameters library also has a connected flag, since it can be
 * loaded without a session. Plug-in calls go through Call, which logs the outcome, shows advice on
 * failure and refreshes the buttons; only the clean-up after a failed DBSync bypasses it.
 * Connecting the parameters library fills the company list and enables SetEmpresa and the form.
 */
#include "host/gui/HostWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <vector>

#include <sqlite3.h>

#include "host/HostSettings.h"
#include "host/ScriptRunner.h"
#include "host/SessionState.h"
#include "host/gui/LoadScreen.h"
#include "host/gui/QtConvert.h"
#include "host/gui/StandardDialogs.h"
#include "platform/app/FailureAdvice.h"
#include "platform/app/Settings.h"
#include "platform/net/Secrets.h"

namespace vorda::gui {
namespace {

// The button is also the context object of its connection, so the handler goes when the button
// does. The object name is a fixed handle for finding the button, independent of its caption.
QPushButton* AddButton(QLayout& row, const char* name, const char* caption, std::function<void()> run)
{
    auto* button = new QPushButton(QString::fromUtf8(caption));
    button->setObjectName(name);
    // In a QDialog an auto-default button can be pressed by Enter typed in a line edit, such as
    // the password field; this prevents that.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, std::move(run));
    row.addWidget(button);
    return button;
}

struct Empresa {
    int codigo;
    std::string nome;
};

// The companies the session's user may work with, as the host's own menus offer them.
std::vector<Empresa> PermittedCompanies(sqlite3* db)
{
    // The permission test is an SQL function with a dotted name, so it must be registered on this
    // connection, or the prepare fails and the function throws.
    constexpr const char* kSql =
        "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM \"VORDA_FIS.EMPRESA\" "
        "WHERE \"VORDA.PERMISSAO_EMPRESA\"(CODIGO_EMPRESA) = 1 ORDER BY CODIGO_EMPRESA";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, kSql, -1, &stmt, nullptr) != SQLITE_OK) {
        // Finalizing a null statement does nothing, so this holds whether or not the prepare got
        // far enough to create one.
        sqlite3_finalize(stmt);
        throw std::runtime_error(std::string("reading the companies: ") + sqlite3_errmsg(db));
    }
    std::vector<Empresa> empresas;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* nome = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        // A NULL name becomes an empty string, as building a std::string from a null pointer is
        // undefined. The text is copied here because SQLite's pointer lasts only until the next
        // step.
        empresas.push_back({sqlite3_column_int(stmt, 0), nome ? nome : ""});
    }
    sqlite3_finalize(stmt);
    // The loop ends on an error as well as on the last row; only SQLITE_DONE means the list is
    // complete, so a partial list is never returned.
    if (rc != SQLITE_DONE) throw std::runtime_error(std::string("reading the companies: ") + sqlite3_errmsg(db));
    return empresas;
}

}  // namespace

HostWindow::HostWindow(host::HostSession& session, std::string file) : session_(session), file_(std::move(file))
{
    setObjectName("vorda_host");
    // The program's name last, as Qt appends the application's name: a title that ends with it
    // gets no second one.
    setWindowTitle(ToQt(file_ + " — vorda-host"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(ToQt("Base: " + file_ + "    Usuário: " + session_.User())));

    auto* routing = new QGroupBox(QStringLiteral("Roteirização (PluginRoteirizacao.so)"));
    auto* routingRow = new QHBoxLayout(routing);
    loadRouting_ = AddButton(*routingRow, "loadRouting", "&Carregar e DBSync", [this] { LoadRouting(); });
    routingModal_ = AddButton(*routingRow, "routingModal", "Integração (&modal)", [this] { ShowRouting(true); });
    routingModeless_ =
        AddButton(*routingRow, "routingModeless", "Integração (não m&odal)", [this] { ShowRouting(false); });
    unloadRouting_ = AddButton(*routingRow, "unloadRouting", "LibExit e &descarregar", [this] { UnloadRouting(); });
    column->addWidget(routing);

    auto* parameters = new QGroupBox(QStringLiteral("Parâmetros de venda (PluginParametrosVenda.so)"));
    auto* parametersRow = new QHBoxLayout(parameters);
    rolePassword_ = new QLineEdit;
    rolePassword_->setObjectName("rolePassword");
    rolePassword_->setEchoMode(QLineEdit::Password);
    rolePassword_->setPlaceholderText(QStringLiteral("Senha do papel VORDA_USER"));
    rolePassword_->setToolTip(QStringLiteral("Vazia: a configuração VORDA_ROLE_PASSWORD"));
    // Wide enough to show what it asks for: the row's buttons would squeeze it to a few letters.
    rolePassword_->setMinimumWidth(rolePassword_->fontMetrics().horizontalAdvance(rolePassword_->placeholderText()) +
                                   24);
    parametersRow->addWidget(rolePassword_);
    loadParameters_ = AddButton(*parametersRow, "loadParameters", "Ca&rregar e DBSyncXE", [this] { LoadParameters(); });
    company_ = new QComboBox;
    company_->setObjectName("company");
    // As wide as its longest company once it is filled, so that no name is clipped: its size hint
    // follows the names, and the row's buttons may not squeeze it below that.
    company_->setMinimumContentsLength(18);
    company_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    company_->setSizePolicy(QSizePolicy::Minimum, company_->sizePolicy().verticalPolicy());
    parametersRow->addWidget(company_);
    setCompany_ = AddButton(*parametersRow, "setCompany", "Set&Empresa", [this] {
        // An empty list has index -1 and calls nothing. The company's code comes from the item's
        // data, not from its position: the first entry may well be company 7.
        if (company_->currentIndex() >= 0) SelectCompany(company_->currentData().toInt());
    });
    parametersModal_ =
        AddButton(*parametersRow, "parametersModal", "Parâmetros (mod&al)", [this] { ShowParameters(true); });
    parametersModeless_ =
        AddButton(*parametersRow, "parametersModeless", "Parâmetros (não moda&l)", [this] { ShowParameters(false); });
    unloadParameters_ =
        AddButton(*parametersRow, "unloadParameters", "LibE&xit e descarregar", [this] { UnloadParameters(); });
    column->addWidget(parameters);

    auto* loads = new QGroupBox(QStringLiteral("Cargas (MonitoramentoCarga.so)"));
    auto* loadsRow = new QHBoxLayout(loads);
    loads_ = AddButton(*loadsRow, "loads", "&Tela de cargas", [this] { ShowLoads(); });
    loadsRow->addStretch(1);
    column->addWidget(loads);

    log_ = new QPlainTextEdit;
    log_->setObjectName("log");
    log_->setReadOnly(true);
    column->addWidget(log_, 1);
    resize(860, 420);
    // Last, because it dereferences the buttons, the password field and the company list, which
    // must all exist by now.
    UpdateButtons();
}

HostWindow::~HostWindow()
{
    // As the host does when it ends: each library's LibExit, then the unload.
    UnloadRouting();
    UnloadParameters();
}

QString HostWindow::LogText() const
{
    return log_->toPlainText();
}

void HostWindow::Log(const std::string& line)
{
    log_->appendPlainText(ToQt(line));
}

// Runs one plug-in call and reports it under the name given, for example "SetEmpresa(7): ok". A
// false result takes its reason from LastExportFailure, an exception from its own text; no
// std::exception leaves here, so handlers need no catch of their own. The buttons are refreshed on
// either outcome, since a failed call may still have loaded or dropped a library.
bool HostWindow::Call(const std::string& what, const std::function<bool()>& call)
{
    bool succeeded = false;
    std::string failure;
    try {
        succeeded = call();
        if (!succeeded) failure = host::LastExportFailure();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    Log(what + (succeeded ? ": ok" : ": falhou — " + failure));
    if (!succeeded) Advise(app::FailureAdvice(failure, file_));
    UpdateButtons();
    return succeeded;
}

// Empty advice means there is nothing to add to the logged failure, so no box opens. Otherwise the
// text is logged too, and stays readable after the box is closed.
void HostWindow::Advise(const std::string& advice)
{
    if (advice.empty()) return;
    Log(advice);
    ui::MessageBoxRequest box;
    box.text = advice;
    box.kind = ui::mtWarning;
    box.buttons = {ui::mrOk};
    RunMessageBox(box, this);
}

void HostWindow::LoadRouting()
{
    if (routing_) return;
    const bool synced = Call("DBSync", [this] {
        // Stored in the member before DBSync runs, so that a failure after loading leaves the
        // library reachable for the clean-up below. If loading itself throws, the pointer stays
        // null.
        routing_ = std::make_unique<host::RoutingPlugin>(host::RoutingPlugin::Locate());
        // The hand-over is written through the same database handle that DBSync receives next, so
        // it has to come first.
        host::WriteHandOver(session_.Handle(), host::HandOverOf(session_, file_));
        return routing_->DBSync(session_.Handle());
    });
    // A null pointer here means that the library never loaded, and there is nothing to exit or
    // unload.
    if (synced || !routing_) return;
    // A library that has no session offers nothing: it goes, and the window is as before.
    try {
        routing_->LibExit();
    } catch (const std::exception& e) {
        Log(std::string("LibExit (roteirização): ") + e.what());
    }
    // Reached even when LibExit threw, so the next press of the load button starts from a fresh
    // library.
    routing_.reset();
    UpdateButtons();
}

void HostWindow::ShowRouting(bool modal)
{
    if (!routing_) return;
    Call(std::string("Ex_F_IntegracaoPedidosRoteirizacao(") + (modal ? "1" : "0") + ")",
         [this, modal] { return routing_->ShowForm(modal); });
}

void HostWindow::UnloadRouting()
{
    if (!routing_) return;
    Call("LibExit (roteirização)", [this] {
        const bool succeeded = routing_->LibExit();
        // The library goes even if LibExit gave false, its result having been kept first. If
        // LibExit throws, this line is skipped: the library stays loaded and the unload button
        // stays enabled for another try.
        routing_.reset();
        return succeeded;
    });
}

// Loads the plug-in once; DBSyncXE runs again on every try until it succeeds. A role password
// typed into the field goes to this try alone, in the plug-in's connection text, which the
// plug-in's sessions keep for its later connections: the setting stays what the installer set,
// and a try with the field empty uses it again.
void HostWindow::LoadParameters()
{
    if (parametersConnected_) return;
    const std::string password = rolePassword_->text().toStdString();
    // Cleared before any check, so every way out of this method leaves the field empty and a
    // further try needs the password typed again.
    rolePassword_->clear();
    // Registered before the check below, so a password that is refused there is registered as
    // well.
    if (!password.empty()) net::RegisterProcessSecret(password);
    // A typed password with a fault ends the try before the plug-in is loaded or called. An empty
    // field skips the check, as no password is then passed on.
    if (!password.empty() && !app::RolePasswordFault(password).empty()) {
        Advise(
            "A senha digitada no campo \"Senha do papel VORDA_USER\" contém caracteres que não são letras ou "
            "dígitos: digite a senha do papel, só com letras e dígitos.");
        return;
    }
    Call("DBSyncXE", [this, &password] {
        // A library left loaded by an earlier failed try is used again; only its connection is
        // retried.
        if (!parameters_)
            parameters_ =
                std::make_unique<host::ParametersPlugin>(host::RoutingPlugin::Locate(host::ParametersPlugin::FileName));
        std::vector<host::HandOverParameter> handOver = host::HandOverOf(session_, file_);
        if (!password.empty()) handOver.push_back({std::string(app::kRolePasswordParameter), password});
        // If this call throws, the flag keeps the false it had on entry, so the code after Call
        // sees a failed connection either way.
        parametersConnected_ = parameters_->DBSyncXE(host::ConnectionText(handOver));
        return parametersConnected_;
    });
    // The plug-in's error box said what failed; the window's says, in its own language, what to
    // type or set, and the error output says it to the installer.
    const std::string failure = host::LastExportFailure();
    const bool typed = !password.empty();
    // The advice is asked for twice, in the default wording for the error output and in the
    // window's wording for the box. It is told only whether a password was typed, not the
    // password.
    if (const std::string advice = host::RolePasswordAdvice(failure, file_, typed);
        !parametersConnected_ && !advice.empty()) {
        std::cerr << "vorda-host gui: " << advice << std::endl;
        Advise("A sessão do plug-in de parâmetros não abriu. " +
               host::RolePasswordAdvice(failure, file_, typed, host::AdviceReader::Window));
    }
    if (parametersConnected_) FillCompanies();
}

// Clearing first keeps a second fill from listing companies twice. The whole list is read before
// the first item is added, so a failed read is logged and leaves the box empty. Codes below 10 get
// a leading zero: 7 shows as "07 — " and the name, while the item's data stays the number 7.
void HostWindow::FillCompanies()
{
    company_->clear();
    try {
        for (const Empresa& e : PermittedCompanies(session_.Handle()))
            company_->addItem(ToQt((e.codigo < 10 ? "0" : "") + std::to_string(e.codigo) + " — " + e.nome), e.codigo);
    } catch (const std::exception& e) {
        Log(e.what());
    }
    UpdateButtons();
}

void HostWindow::SelectCompany(int company)
{
    if (!parametersConnected_) return;
    Call("SetEmpresa(" + std::to_string(company) + ")", [this, company] { return parameters_->SetEmpresa(company); });
}

void HostWindow::ShowParameters(bool modal)
{
    if (!parametersConnected_) return;
    Call(std::string("Ex_F_ParametrosVenda(") + (modal ? "1" : "0") + ")",
         [this, modal] { return parameters_->ShowForm(modal); });
}

// Tests the library and not the connection, so one whose DBSyncXE failed can be unloaded too. When
// LibExit returns, with either result, the connected flag falls together with the pointer; the
// form and SetEmpresa handlers rely on that flag alone before using the pointer.
void HostWindow::UnloadParameters()
{
    if (!parameters_) return;
    Call("LibExit (parâmetros)", [this] {
        const bool succeeded = parameters_->LibExit();
        parameters_.reset();
        parametersConnected_ = false;
        return succeeded;
    });
    company_->clear();
}

// The load screen lives on the stack and runs modally, so its logging callback, which captures
// this window, cannot outlive the call.
void HostWindow::ShowLoads()
{
    LoadScreen screen(
        session_, file_, [this](const std::string& line) { Log(line); }, this);
    screen.exec();
}

// Derives the enabled state from the two pointers and the flag, so it can run at any time. After a
// failed DBSyncXE, parameters is true but the flag is false: connecting and unloading are both
// offered, while the form and SetEmpresa stay off.
void HostWindow::UpdateButtons()
{
    const bool routing = bool(routing_), parameters = bool(parameters_);
    loadRouting_->setEnabled(!routing);
    for (QPushButton* b : {routingModal_, routingModeless_, unloadRouting_}) b->setEnabled(routing);
    loadParameters_->setEnabled(!parametersConnected_);
    rolePassword_->setEnabled(!parametersConnected_);
    unloadParameters_->setEnabled(parameters);
    for (QPushButton* b : {setCompany_, parametersModal_, parametersModeless_}) b->setEnabled(parametersConnected_);
    company_->setEnabled(parametersConnected_);
}

}  // namespace vorda::gui
