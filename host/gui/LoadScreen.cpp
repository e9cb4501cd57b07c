/*
 * Lists a company's loads out of the host's SQLite session and passes the chosen one to the
 * monitoring library. The constructor builds the widgets and connects the signals, then loads and
 * synchronises the library, and fills the companies last. The first company added becomes the
 * combo's current entry, and that signal fills the table through ShowCompany. Library calls go
 * through Call, which logs the outcome and sets the open button again. After a monitoring window
 * closes, OpenLoad runs the query again, so the table shows what the database holds now.
 */
#include "host/gui/LoadScreen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>
#include <vector>

#include <sqlite3.h>

#include "host/ScriptRunner.h"
#include "host/gui/QtConvert.h"
#include "platform/text/DateTime.h"

namespace vorda::gui {
namespace {

// The rows of a query of the host's session, each as its columns' texts (empty for null).
std::vector<std::vector<std::string>> Rows(sqlite3* db, const char* sql, int parameter)
{
    sqlite3_stmt* stmt = nullptr;
    std::vector<std::vector<std::string>> rows;
    // The message is copied before sqlite3_finalize, which may replace the connection's last
    // error. When prepare failed stmt is still null, and finalizing null does nothing, so one exit
    // serves every failure.
    const auto fail = [&] {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
        throw std::runtime_error("reading the loads: " + message);
    };
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) fail();
    // The companies' query has no placeholder and ignores the parameter (its caller passes 0); the
    // loads' query takes the company as ?1.
    if (sqlite3_bind_parameter_count(stmt) > 0) sqlite3_bind_int(stmt, 1, parameter);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            // SQLite owns this text and may free it at the next step or finalize, so it is copied
            // into the row at once.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            row.emplace_back(text ? text : "");
        }
        rows.push_back(std::move(row));
    }
    // The loop also ends on an error; throwing then drops the rows read so far, so a caller gets
    // the full result or an exception.
    if (rc != SQLITE_DONE) fail();
    sqlite3_finalize(stmt);
    return rows;
}

// The monitoring providers, by the letter of the company's parameters that selects each.
struct Provider {
    char letter;
    const char* name;
};
constexpr Provider kProviders[] = {{'P', "PathFind"}, {'T', "Trafegus"}, {'X', "Ravex"}, {'A', "ApisulLog"}};

// The provider a company's letter selects; none for any other letter (no monitoring).
const Provider* ProviderOf(const std::string& layout)
{
    // The whole text must be the one letter: "P" selects PathFind, while "" and "PT" select none.
    for (const Provider& p : kProviders)
        if (layout.size() == 1 && layout[0] == p.letter) return &p;
    return nullptr;
}

// What a load's monitoring state means under each provider that keeps one (Ravex keeps its trip
// id instead).
struct StateMeaning {
    char provider;
    int state;
    const char* meaning;
};
constexpr StateMeaning kStateMeanings[] = {
    {'P', 0, "sem viagem (ou liberação revertida)"},
    {'P', 1, "carregamento confirmado"},
    {'P', 2, "liberação solicitada"},
    {'P', 3, "viagem liberada"},
    {'T', 0, "sem viagem"},
    {'T', 1, "viagem agendada"},
    {'T', 2, "viagem confirmada"},
    {'T', 3, "viagem cancelada"},
    {'A', 0, "sem SMP (ou SMP liberado)"},
    {'A', 7, "SMP inserido"},
};

// The load's monitoring state as the user reads it: its number and what it means for the
// company's provider; for Ravex, whether the invoiced trip was sent (and its id).
std::string StateText(const std::string& layout, const std::string& state, const std::string& ravexTrip)
{
    const Provider* provider = ProviderOf(layout);
    // With no provider the number has no meaning to add, so it is shown bare.
    if (!provider) return state;
    if (provider->letter == 'X')
        return ravexTrip.empty() ? "sem viagem faturada" : "viagem faturada enviada (" + ravexTrip + ")";
    // The states are compared as text, since Rows returns text: 'P' with "2" gives "2 — liberação
    // solicitada", while 'T' with "7" matches no row and falls to the last line, which names the
    // provider.
    for (const StateMeaning& m : kStateMeanings)
        if (m.provider == provider->letter && std::to_string(m.state) == state) return state + " — " + m.meaning;
    return state + " — situação que " + provider->name + " não define";
}

// The companies that have loads and that the user may work with, with the letter of their
// monitoring provider.
constexpr const char* kCompanies =
    "SELECT E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, IFNULL(P.LAYOUT_INTEGRACAO, '') "
    "FROM \"VORDA_FIS.EMPRESA\" E LEFT JOIN \"VORDA_VEN.PARAMETROS\" P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA "
    "WHERE EXISTS (SELECT 1 FROM \"VORDA_VEN.ROMANEIO\" R WHERE R.CODIGO_EMPRESA = E.CODIGO_EMPRESA) "
    "AND \"VORDA.PERMISSAO_EMPRESA\"(E.CODIGO_EMPRESA) = 1 ORDER BY E.CODIGO_EMPRESA";

// A company's loads, the newest first: number, date (as the database keeps it), plate, state (null
// as 0), the company's provider letter and the Ravex trip id.
constexpr const char* kLoads =
    "SELECT R.SEQUENCIAL_ROMANEIO, R.DATA, R.PLACA_VEICULO, IFNULL(R.STATUS_MONITORAMENTO, 0), "
    "IFNULL(P.LAYOUT_INTEGRACAO, ''), IFNULL(R.ID_VIAGEM_MONITORAMENTO, '') FROM \"VORDA_VEN.ROMANEIO\" R "
    "LEFT JOIN \"VORDA_VEN.PARAMETROS\" P ON P.CODIGO_EMPRESA = R.CODIGO_EMPRESA "
    "WHERE R.CODIGO_EMPRESA = ?1 ORDER BY R.SEQUENCIAL_ROMANEIO DESC";

// Turns the stored day number into dd/mm/yyyy. Text that std::stod cannot start to read as a
// number makes it throw, and the cell then shows it as stored; empty stays empty.
std::string DateText(const std::string& stored)
{
    if (stored.empty()) return {};
    try {
        return text::FormatDateTime("dd/mm/yyyy", std::stod(stored));
    } catch (const std::exception&) {
        return stored;
    }
}

// Leaves out Qt::ItemIsEditable, so a double click opens the load and starts no editor, and the
// number OpenLoad reads back from the cell is the one the query gave. The table owns the item once
// setItem takes it.
QTableWidgetItem* Cell(const std::string& text)
{
    auto* item = new QTableWidgetItem(ToQt(text));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

}  // namespace

// `file` is used only while the constructor runs, for the hand-over; the session is kept by
// reference and must outlive the dialog.
LoadScreen::LoadScreen(host::HostSession& session, const std::string& file, std::function<void(const std::string&)> log,
                       QWidget* parent)
    : QDialog(parent), session_(session), log_(std::move(log))
{
    setObjectName("cargas");
    setWindowTitle(QStringLiteral("Cargas — monitoramento de viagens"));
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("&Empresa:")));
    company_ = new QComboBox;
    company_->setObjectName("empresa");
    company_->setMinimumContentsLength(36);
    // The label is the layout's only item so far, hence index 0; as its buddy, the combo gets the
    // focus on the label's Alt+E.
    qobject_cast<QLabel*>(top->itemAt(0)->widget())->setBuddy(company_);
    top->addWidget(company_, 1);
    column->addLayout(top);

    loads_ = new QTableWidget(0, 4);
    loads_->setObjectName("romaneios");
    loads_->setHorizontalHeaderLabels({QStringLiteral("Romaneio"), QStringLiteral("Data"), QStringLiteral("Placa"),
                                       QStringLiteral("Situação do monitoramento")});
    loads_->horizontalHeader()->setStretchLastSection(true);
    loads_->verticalHeader()->hide();
    loads_->setSelectionBehavior(QAbstractItemView::SelectRows);
    loads_->setSelectionMode(QAbstractItemView::SingleSelection);
    column->addWidget(loads_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    open_ = new QPushButton(QStringLiteral("&Monitoramento da carga"));
    open_->setObjectName("monitoramento");
    buttons->addWidget(open_);
    auto* close = new QPushButton(QStringLiteral("&Fechar"));
    close->setObjectName("fechar");
    buttons->addWidget(close);
    column->addLayout(buttons);

    // Must be connected before FillCompanies, whose first addItem moves the index from -1 to 0 and
    // so fills the table. An emptied combo reports -1, which is skipped.
    connect(company_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) ShowCompany(company_->itemData(index).toInt());
    });
    connect(loads_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenLoad(row); });
    connect(open_, &QPushButton::clicked, this, [this] { OpenLoad(loads_->currentRow()); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(720, 420);

    // A throw while the library is located or loaded leaves library_ null: the screen still lists
    // loads, but the open button stays disabled. The hand-over is written before DBSync passes the
    // same session handle on. Capturing `file` by reference is enough because Call runs the
    // function at once.
    Call("DBSync (monitoramento)", [this, &file] {
        library_ =
            std::make_unique<host::MonitoringLibrary>(host::RoutingPlugin::Locate(host::MonitoringLibrary::FileName));
        host::WriteHandOver(session_.Handle(), host::HandOverOf(session_, file));
        return library_->DBSync(session_.Handle());
    });
    FillCompanies();
}

// The body runs before the members and child widgets are destroyed, so LibExit still finds the
// library loaded, and Call can still use the log and the button.
LoadScreen::~LoadScreen()
{
    if (library_) Call("LibExit (monitoramento)", [this] { return library_->LibExit(); });
}

// Logs one line per call: ok, the failure the export left when it returned false, or the text of a
// std::exception, which goes no further. The button is set again afterwards because the call may
// have just loaded the library.
void LoadScreen::Call(const std::string& what, const std::function<bool()>& call)
{
    try {
        const bool succeeded = call();
        log_(what + (succeeded ? ": ok" : ": falhou — " + host::LastExportFailure()));
    } catch (const std::exception& e) {
        log_(what + ": " + e.what());
    }
    open_->setEnabled(library_ && loads_->rowCount() > 0);
}

// Each item shows number, name and provider, and carries the number as its data, which ShowCompany
// searches for and OpenLoad reads. A failed query throws before any item is added, so the list
// stays empty and the error is logged.
void LoadScreen::FillCompanies()
{
    try {
        for (const auto& row : Rows(session_.Handle(), kCompanies, 0)) {
            const Provider* provider = ProviderOf(row[2]);
            company_->addItem(
                ToQt(row[0] + " — " + row[1] + " (" + (provider ? provider->name : "sem monitoramento") + ")"),
                std::stoi(row[0]));
        }
    } catch (const std::exception& e) {
        log_(e.what());
    }
}

void LoadScreen::ShowCompany(int company)
{
    // For another listed company only the combo moves; its signal calls back here with the index
    // already current, and that second call reads the loads. Without the return they would be read
    // twice.
    if (const int index = company_->findData(company); index >= 0 && index != company_->currentIndex()) {
        company_->setCurrentIndex(index);  // its signal shows the loads
        return;
    }
    // Cleared before the query, so a failed one leaves an empty table and a disabled button, not
    // the previous company's loads.
    loads_->setRowCount(0);
    try {
        for (const auto& row : Rows(session_.Handle(), kLoads, company)) {
            const int at = loads_->rowCount();
            loads_->insertRow(at);
            loads_->setItem(at, 0, Cell(row[0]));
            loads_->setItem(at, 1, Cell(DateText(row[1])));
            loads_->setItem(at, 2, Cell(row[2]));
            // The columns go in as provider letter (4), state (3) and Ravex trip id (5), the order
            // StateText expects, not the query's.
            loads_->setItem(at, 3, Cell(StateText(row[4], row[3], row[5])));
        }
    } catch (const std::exception& e) {
        log_(e.what());
    }
    // The first row is the newest load; selecting it gives the open button a current row.
    if (loads_->rowCount() > 0) loads_->selectRow(0);
    open_->setEnabled(library_ && loads_->rowCount() > 0);
}

int LoadScreen::LoadCount() const
{
    return loads_->rowCount();
}

void LoadScreen::OpenLoad(int row)
{
    // The button passes currentRow(), which is -1 when no row is current; that, a row past the end
    // or a missing library ends here without a log line.
    if (!library_ || row < 0 || row >= loads_->rowCount() || company_->currentIndex() < 0) return;
    const int company = company_->currentData().toInt();
    const double load = loads_->item(row, 0)->text().toDouble();
    // The log keeps the cell's own text, so load 1520 of company 3 reads "(3, 1520)" and not the
    // decimals std::to_string would give the double.
    Call("Ex_F_IntegracaoMonitoramentoViagens(" + std::to_string(company) + ", " +
             FromQt(loads_->item(row, 0)->text()) + ")",
         [this, company, load] { return library_->ShowLoad(company, load); });
    ShowCompany(company);  // the state the window left
    // ShowCompany has just selected row 0, so the user's row is selected again.
    loads_->selectRow(row);
}

}  // namespace vorda::gui
