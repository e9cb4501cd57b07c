#include "host/gui/HostWindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <exception>

#include "host/ScriptRunner.h"
#include "host/SessionState.h"
#include "host/gui/QtConvert.h"

namespace vorda::gui {
namespace {

QPushButton* AddButton(QLayout& row, const char* name, const char* caption, std::function<void()> run)
{
    auto* button = new QPushButton(QString::fromUtf8(caption));
    button->setObjectName(name);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, std::move(run));
    row.addWidget(button);
    return button;
}

}  // namespace

HostWindow::HostWindow(host::HostSession& session, std::string file) : session_(session), file_(std::move(file))
{
    setObjectName("vorda_host");
    setWindowTitle(ToQt("vorda-host — " + file_));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(ToQt("Base: " + file_ + "    Usuário: " + session_.User())));

    auto* routing = new QGroupBox(QStringLiteral("Roteirização (PluginRoteirizacao.so)"));
    auto* routingRow = new QHBoxLayout(routing);
    loadRouting_ = AddButton(*routingRow, "loadRouting", "&Carregar e DBSync", [this] { LoadRouting(); });
    routingModal_ = AddButton(*routingRow, "routingModal", "Integração (&modal)", [this] { ShowRouting(true); });
    routingModeless_ = AddButton(*routingRow, "routingModeless", "Integração (não m&odal)", [this] { ShowRouting(false); });
    unloadRouting_ = AddButton(*routingRow, "unloadRouting", "LibExit e &descarregar", [this] { UnloadRouting(); });
    column->addWidget(routing);

    auto* parameters = new QGroupBox(QStringLiteral("Parâmetros de venda (PluginParametrosVenda.so)"));
    auto* parametersRow = new QHBoxLayout(parameters);
    loadParameters_ = AddButton(*parametersRow, "loadParameters", "Ca&rregar e DBSyncXE", [this] { LoadParameters(); });
    company_ = new QSpinBox;
    company_->setObjectName("company");
    company_->setRange(0, 9999);
    company_->setValue(1);
    company_->setPrefix(QStringLiteral("Empresa "));
    parametersRow->addWidget(company_);
    setCompany_ = AddButton(*parametersRow, "setCompany", "Set&Empresa", [this] { SelectCompany(company_->value()); });
    parametersModal_ = AddButton(*parametersRow, "parametersModal", "Parâmetros (mod&al)", [this] { ShowParameters(true); });
    parametersModeless_ =
        AddButton(*parametersRow, "parametersModeless", "Parâmetros (não moda&l)", [this] { ShowParameters(false); });
    unloadParameters_ = AddButton(*parametersRow, "unloadParameters", "LibE&xit e descarregar", [this] { UnloadParameters(); });
    column->addWidget(parameters);

    log_ = new QPlainTextEdit;
    log_->setObjectName("log");
    log_->setReadOnly(true);
    column->addWidget(log_, 1);
    resize(860, 420);
    UpdateButtons();
}

HostWindow::~HostWindow()
{
    // As the host does when it ends: each library's LibExit, then the unload.
    UnloadRouting();
    UnloadParameters();
}

QString HostWindow::LogText() const { return log_->toPlainText(); }

void HostWindow::Log(const std::string& line) { log_->appendPlainText(ToQt(line)); }

void HostWindow::Call(const std::string& what, const std::function<bool()>& call)
{
    try {
        const bool succeeded = call();
        Log(what + (succeeded ? ": ok" : ": falhou — " + host::LastExportFailure()));
    } catch (const std::exception& e) {
        Log(what + ": " + e.what());
    }
    UpdateButtons();
}

void HostWindow::LoadRouting()
{
    if (routing_) return;
    Call("DBSync", [this] {
        routing_ = std::make_unique<host::RoutingPlugin>(host::RoutingPlugin::Locate());
        host::WriteHandOver(session_.Handle(), host::HandOverOf(session_, file_));
        return routing_->DBSync(session_.Handle());
    });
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
        routing_.reset();
        return succeeded;
    });
}

void HostWindow::LoadParameters()
{
    if (parameters_) return;
    Call("DBSyncXE", [this] {
        parameters_ = std::make_unique<host::ParametersPlugin>(host::RoutingPlugin::Locate(host::ParametersPlugin::FileName));
        return parameters_->DBSyncXE(host::ConnectionText(host::HandOverOf(session_, file_)));
    });
}

void HostWindow::SelectCompany(int company)
{
    if (!parameters_) return;
    Call("SetEmpresa(" + std::to_string(company) + ")", [this, company] { return parameters_->SetEmpresa(company); });
}

void HostWindow::ShowParameters(bool modal)
{
    if (!parameters_) return;
    Call(std::string("Ex_F_ParametrosVenda(") + (modal ? "1" : "0") + ")", [this, modal] { return parameters_->ShowForm(modal); });
}

void HostWindow::UnloadParameters()
{
    if (!parameters_) return;
    Call("LibExit (parâmetros)", [this] {
        const bool succeeded = parameters_->LibExit();
        parameters_.reset();
        return succeeded;
    });
}

void HostWindow::UpdateButtons()
{
    const bool routing = bool(routing_), parameters = bool(parameters_);
    loadRouting_->setEnabled(!routing);
    for (QPushButton* b : {routingModal_, routingModeless_, unloadRouting_}) b->setEnabled(routing);
    loadParameters_->setEnabled(!parameters);
    for (QPushButton* b : {setCompany_, parametersModal_, parametersModeless_, unloadParameters_}) b->setEnabled(parameters);
    company_->setEnabled(parameters);
}

}  // namespace vorda::gui
