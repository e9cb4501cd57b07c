// The route-planning form in a window on a distributor's volume: 64,000 pending orders searched,
// all marked with "Selecionar Todos", one row clicked. What reaches the Qt table is counted: a
// click that changes many rows reaches it once (a reset or one range of changed rows), a row move
// changes none of its rows, and the footer's totals show every digit.
#include <QAbstractItemModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "host/DemoVolume.h"
#include "host/HostAuthorizer.h"
#include "host/HostSession.h"
#include "host/gui/HostWindow.h"
#include "platform/db/Connection.h"
#include "platform/ui/Grids.h"
#include "support/TestHost.h"
#include "tests/gui/GuiTest.h"

namespace vorda::test {
namespace {

constexpr const char* kFormaVolume = "F_IntegracaoPedidosRoteirizacao";
// The demo's company 1 shows about 64,600 of 100,000 generated orders as pending in a month.
constexpr int kPedidosGerados = 100000;
constexpr int kLinhasMinimas = 64000;

// Rows of the table that its model's signals ask the view to read again: every row after a
// reset, the rows of each changed range, the rows whose header mark changed.
struct Leituras {
    long long linhas = 0;
    int sinais = 0;
};

class ContaLeituras {
public:
    explicit ContaLeituras(QAbstractItemModel& modelo)
    {
        ligacoes_[0] = QObject::connect(&modelo, &QAbstractItemModel::modelReset, [this, &modelo] {
            leituras_.linhas += modelo.rowCount();
            ++leituras_.sinais;
        });
        ligacoes_[1] = QObject::connect(&modelo, &QAbstractItemModel::dataChanged,
                                        [this](const QModelIndex& de, const QModelIndex& ate) {
                                            leituras_.linhas += ate.row() - de.row() + 1;
                                            ++leituras_.sinais;
                                        });
        ligacoes_[2] = QObject::connect(&modelo, &QAbstractItemModel::headerDataChanged,
                                        [this](Qt::Orientation orientacao, int de, int ate) {
                                            if (orientacao != Qt::Vertical) return;
                                            leituras_.linhas += ate - de + 1;
                                            ++leituras_.sinais;
                                        });
        ligacoes_[3] = QObject::connect(&modelo, &QAbstractItemModel::layoutChanged, [this, &modelo] {
            leituras_.linhas += modelo.rowCount();
            ++leituras_.sinais;
        });
    }
    ~ContaLeituras()
    {
        for (const auto& ligacao : ligacoes_) QObject::disconnect(ligacao);
    }
    ContaLeituras(const ContaLeituras&) = delete;
    ContaLeituras& operator=(const ContaLeituras&) = delete;
    Leituras Toma() { return std::exchange(leituras_, {}); }

private:
    Leituras leituras_;
    QMetaObject::Connection ligacoes_[4];
};

class JanelaVolume : public ::testing::Test, public GuiFixture {
protected:
    JanelaVolume()
    {
        {
            host::HostScope escopo(host.db());  // the host's own tables, as init-demo writes them
            host::AddDemoOrders(host.db(), kPedidosGerados);
        }
        db::Execute(session.Handle(), "SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(1)");
        window.show();
    }
    ~JanelaVolume() override { EXPECT_TRUE(user.Failures().empty()) << user.Failures().front(); }

    QPushButton* Entry(const char* name) const { return window.findChild<QPushButton*>(name); }
    QTableView* Pendentes() const { return Table(Widget(kFormaVolume, "cxGridPendentes")); }
    ui::GridTableView& Visao() const
    {
        return ui::TheScreen().FindForm(kFormaVolume)->Find<ui::GridTableView>("cxGridPendentesDBTV");
    }
    // The check column's state on a row, as the table shows it.
    Qt::CheckState Marca(int linha) const
    {
        QAbstractItemModel& modelo = *Pendentes()->model();
        for (int c = 0; c < modelo.columnCount(); ++c) {
            const QVariant marca = modelo.index(linha, c).data(Qt::CheckStateRole);
            if (marca.isValid()) return marca.value<Qt::CheckState>();
        }
        ADD_FAILURE() << "no check column";
        return Qt::Unchecked;
    }

    // A column that shows text (a click there moves the current row and toggles nothing).
    int ColunaDeTexto() const
    {
        QAbstractItemModel& modelo = *Pendentes()->model();
        for (int c = 0; c < modelo.columnCount(); ++c)
            if (!modelo.index(0, c).data(Qt::CheckStateRole).isValid() &&
                !modelo.index(0, c).data().toString().isEmpty())
                return c;
        ADD_FAILURE() << "no text column";
        return 0;
    }

    TempDir dir;
    TestHost host{TestHost::Demo, (dir / "host.db").string()};
    host::HostSession session{(dir / "host.db").string(), host.User()};
    gui::HostWindow window{session, (dir / "host.db").string()};
};

TEST_F(JanelaVolume, MarkingAllReachesTheTableOnceAndTheTotalsShowEveryDigit)
{
    std::unique_ptr<ContaLeituras> conta;
    int linhas = 0;
    Click(Entry("loadRouting"));
    driver.Then("the modeless entry", [&] { Click(Entry("routingModeless")); });
    driver.When("the route-planning form", Shown(kFormaVolume), [&] { Click(Button(kFormaVolume, "B_Localizar")); });
    driver.When(
        "the pending orders", [&] { return Pendentes() && Pendentes()->model()->rowCount() >= kLinhasMinimas; },
        [&] {
            linhas = Pendentes()->model()->rowCount();
            EXPECT_EQ(Marca(0), Qt::Unchecked);
            conta = std::make_unique<ContaLeituras>(*Pendentes()->model());
            Click(Button(kFormaVolume, "b_SelecionarTodos"));
        });
    driver.Then("every row marked, read once", [&] {
        QApplication::processEvents();
        const Leituras marcacao = conta->Toma();
        // The scripted user's click visits each row once; the window may read each at most three times.
        EXPECT_LE(marcacao.linhas, 3LL * linhas) << marcacao.sinais << " signals";
        EXPECT_LE(marcacao.sinais, 6);
        EXPECT_EQ(Marca(0), Qt::Checked);
        EXPECT_EQ(Marca(linhas - 1), Qt::Checked);
        ClickCell(Pendentes(), 3, ColunaDeTexto());
    });
    driver.Then("a row move changes no row", [&] {
        QApplication::processEvents();
        const Leituras movimento = conta->Toma();
        EXPECT_EQ(movimento.linhas, 0) << movimento.sinais << " signals";
        EXPECT_EQ(Pendentes()->currentIndex().row(), 3);
        // The totals as the model computes them, whole, each inside its label.
        int totais = 0;
        for (ui::GridColumn* coluna : Visao().VisibleColumns()) {
            if (coluna->FooterKind() == ui::SummaryKind::None) continue;
            const std::string nome = "footer_" + coluna->Name();
            auto* rotulo = Widget<QLabel>(kFormaVolume, nome);
            if (!rotulo) continue;
            ++totais;
            EXPECT_EQ(rotulo->text().toStdString(), Visao().FooterText(*coluna)) << nome;
            EXPECT_TRUE(rotulo->isVisible()) << nome;
            EXPECT_GE(rotulo->contentsRect().width(), rotulo->fontMetrics().horizontalAdvance(rotulo->text()))
                << nome << " \"" << rotulo->text().toStdString() << "\"";
            EXPECT_TRUE(rotulo->alignment() & Qt::AlignRight) << nome;
        }
        EXPECT_GE(totais, 3) << "the count, the weight and the volumes";
        Screenshot(kFormaVolume, std::string(kFormaVolume) + "-Volume");
        Window(kFormaVolume)->close();
    });
    driver.When(
        "closed", [&] { return Window(kFormaVolume) == nullptr; }, [&] { Click(Entry("unloadRouting")); });
    driver.Play({}, std::chrono::minutes(10));
}

}  // namespace
}  // namespace vorda::test
