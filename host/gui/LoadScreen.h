#pragma once
#include <QDialog>
#include <memory>
#include <string>

#include "host/HostSession.h"
#include "host/Loader.h"

class QComboBox;
class QPushButton;
class QTableWidget;

namespace vorda::gui {

// The host's stand-in for the ERP's load screen: the chosen company's loads (VORDA_VEN.ROMANEIO:
// number, date, plate, monitoring state), from which the user opens the trip-monitoring window on
// a load as the ERP's screen does (company and load set, both panels shown, modal), through the
// monitoring library (MonitoramentoCarga.so). The library is loaded and synchronised with the
// host's session when the screen opens, and let go (LibExit) when it closes.
class LoadScreen : public QDialog {
public:
    // `log` hears every export called and how it ended.
    LoadScreen(host::HostSession& session, const std::string& file, std::function<void(const std::string&)> log,
               QWidget* parent = nullptr);
    ~LoadScreen() override;

    // The loads of the company (as the user's choice in the list of companies does).
    void ShowCompany(int company);
    // Opens the monitoring window on the load of that row (as a double click does).
    void OpenLoad(int row);
    int LoadCount() const;
    bool LibraryLoaded() const { return bool(library_); }

private:
    void FillCompanies();
    void Call(const std::string& what, const std::function<bool()>& call);

    host::HostSession& session_;
    std::function<void(const std::string&)> log_;
    std::unique_ptr<host::MonitoringLibrary> library_;
    QComboBox* company_;
    QTableWidget* loads_;
    QPushButton* open_;
};

}  // namespace vorda::gui
