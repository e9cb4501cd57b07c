#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "host/HostSession.h"
#include "host/Loader.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vorda::gui {

// The host's own window: its database and user, and for each plug-in the entries the host's
// menus have: load it and hand it the session (DBSync, DBSyncXE with the connection text), show
// its form modally or modelessly, select the company (SetEmpresa, from the companies the user may
// work with), and LibExit with the unload. The parameters plug-in's own session needs the role's
// password: a field takes one for a load (the setting otherwise, never changed), and a failed DBSyncXE keeps the
// plug-in's other entries disabled until a retry succeeds. A log tells every export called and
// how it ended; a failure the plug-in reports is also shown in the host's error box. The load
// screen stands in for the ERP's: it opens the trip-monitoring window on a load.
class HostWindow : public QWidget {
public:
    HostWindow(host::HostSession& session, std::string file);
    ~HostWindow() override;

    // The entries, as the buttons run them (also for tests).
    void LoadRouting();
    void ShowRouting(bool modal);
    void UnloadRouting();
    void LoadParameters();
    void SelectCompany(int company);
    void ShowParameters(bool modal);
    void UnloadParameters();
    // The host's load screen, modal until the user closes it.
    void ShowLoads();

    bool RoutingLoaded() const { return bool(routing_); }
    bool ParametersLoaded() const { return bool(parameters_); }
    bool ParametersConnected() const { return parametersConnected_; }
    QString LogText() const;

private:
    // Runs an export and logs how it ended; a failure with advice for the person is also shown
    // in a box. True when the export succeeded.
    bool Call(const std::string& what, const std::function<bool()>& call);
    void Advise(const std::string& advice);
    void Log(const std::string& line);
    void UpdateButtons();
    void FillCompanies();

    host::HostSession& session_;
    std::string file_;
    std::unique_ptr<host::RoutingPlugin> routing_;
    std::unique_ptr<host::ParametersPlugin> parameters_;
    bool parametersConnected_ = false;
    QPlainTextEdit* log_;
    QLineEdit* rolePassword_;
    QComboBox* company_;
    QPushButton *loadRouting_, *routingModal_, *routingModeless_, *unloadRouting_;
    QPushButton *loadParameters_, *setCompany_, *parametersModal_, *parametersModeless_, *unloadParameters_;
    QPushButton* loads_;
};

}  // namespace vorda::gui
