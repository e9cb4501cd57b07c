// The route-planning form in a window on a distributor's volume: 64,000 pending orders searched,
// all marked with "Selecionar Todos", one row clicked. What reaches the Qt table is counted: a
// click that changes many rows reaches it once (a reset or one range of changed rows), a row move
// changes none of its rows, and the footer's totals show every digit.
#include <QAbstractItemModel>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <set>
#include <sstream>
#include <string_view>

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

// What the progress bar showed while a step ran: each value it took, how often it was painted,
// and whether its panel was shown at the time.
class AcompanhaBarra : public QObject {
public:
    explicit AcompanhaBarra(QProgressBar& barra) : barra_(barra)
    {
        barra_.installEventFilter(this);
        ligacao_ = QObject::connect(&barra_, &QProgressBar::valueChanged, [this](int valor) {
            valores_.push_back(valor);
            if (!barra_.isVisible()) ++invisiveis_;
        });
    }
    ~AcompanhaBarra() override { Para(); }
    void Para()
    {
        QObject::disconnect(ligacao_);
        barra_.removeEventFilter(this);
    }
    AcompanhaBarra(const AcompanhaBarra&) = delete;
    AcompanhaBarra& operator=(const AcompanhaBarra&) = delete;

    const std::vector<int>& Valores() const { return valores_; }
    int Pinturas() const { return pinturas_; }
    int Invisiveis() const { return invisiveis_; }
    bool Crescente() const { return std::is_sorted(valores_.begin(), valores_.end()); }
    std::size_t Distintos() const { return std::set<int>(valores_.begin(), valores_.end()).size(); }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (alvo == &barra_ && evento->type() == QEvent::Paint) ++pinturas_;
        return false;
    }

private:
    QProgressBar& barra_;
    QMetaObject::Connection ligacao_;
    std::vector<int> valores_;
    int pinturas_ = 0;
    int invisiveis_ = 0;
};

// A few thousand pending orders: enough work for a search to move its bar, little enough for a
// quick test.
constexpr int kPedidosDoProgresso = 5000;

class JanelaProgresso : public ::testing::Test, public GuiFixture {
protected:
    JanelaProgresso()
    {
        {
            host::HostScope escopo(host.db());
            host::AddDemoOrders(host.db(), kPedidosDoProgresso);
        }
        db::Execute(session.Handle(), "SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(1)");
        window.show();
    }
    ~JanelaProgresso() override { EXPECT_TRUE(user.Failures().empty()) << user.Failures().front(); }

    QPushButton* Entry(const char* name) const { return window.findChild<QPushButton*>(name); }
    QProgressBar* Barra() const { return Widget<QProgressBar>(kFormaVolume, "cxProgressBar"); }
    QTableView* Pendentes() const { return Table(Widget(kFormaVolume, "cxGridPendentes")); }
    // Clicks the button of the form and tells what its bar showed meanwhile; the click's work is
    // over when it returns (the window's loop ran only inside it).
    std::unique_ptr<AcompanhaBarra> Acompanha(const char* botao)
    {
        auto barra = std::make_unique<AcompanhaBarra>(*Barra());
        Click(Button(kFormaVolume, botao));
        barra->Para();
        return barra;
    }

    TempDir dir;
    TestHost host{TestHost::Demo, (dir / "host.db").string()};
    host::HostSession session{(dir / "host.db").string(), host.User()};
    gui::HostWindow window{session, (dir / "host.db").string()};
};

// "&Localizar" and "Selecionar Todos" move the form's bar as their work goes and repaint the
// window while they run; the user's clicks wait for their end. The first search has no measure
// and approaches the end; the next one of the same list is measured against it and reaches it.
TEST_F(JanelaProgresso, TheSearchAndTheMarkingMoveTheBarAndRepaintTheWindowAsTheyWork)
{
    std::unique_ptr<AcompanhaBarra> primeira, segunda, marcacao;
    bool feito = false;
    Click(Entry("loadRouting"));
    driver.Then("the modeless entry", [&] { Click(Entry("routingModeless")); });
    driver.When("the route-planning form", Shown(kFormaVolume), [&] {
        primeira = Acompanha("B_Localizar");
        segunda = Acompanha("B_Localizar");
        marcacao = Acompanha("b_SelecionarTodos");
        feito = true;
    });
    driver.When(
        "the searches and the marking done", [&] { return feito; },
        [&] {
            const int linhas = Pendentes()->model()->rowCount();
            EXPECT_GE(linhas, 2000);
            for (const auto* pesquisa : {primeira.get(), segunda.get()}) {
                EXPECT_GE(pesquisa->Distintos(), 20u) << "the bar moved with the statement's work";
                EXPECT_TRUE(pesquisa->Crescente());
                EXPECT_GE(pesquisa->Pinturas(), 20) << "the window was repainted as the bar moved";
                EXPECT_EQ(pesquisa->Invisiveis(), 0) << "the bar moved on its shown panel";
            }
            EXPECT_GE(segunda->Valores().back(), 95) << "measured against the first search, the second ends at the end";
            EXPECT_GE(marcacao->Distintos(), 100u);
            EXPECT_TRUE(marcacao->Crescente());
            EXPECT_EQ(marcacao->Valores().back(), linhas - 1) << "one step a row";
            EXPECT_GE(marcacao->Pinturas(), 20);
            EXPECT_LT(marcacao->Pinturas(), linhas / 4) << "repainted at each hundredth, not at each row";
            EXPECT_FALSE(Barra()->isVisible()) << "the panel is hidden at the end";
            primeira.reset();
            segunda.reset();
            marcacao.reset();
            Window(kFormaVolume)->close();
        });
    driver.When(
        "closed", [&] { return Window(kFormaVolume) == nullptr; }, [&] { Click(Entry("unloadRouting")); });
    driver.Play({}, std::chrono::minutes(5));
}

// What the progress bar showed through a send, step by step: a step is a run of the bar under one
// caption of its panel, from the bar's start (a new step sets it to 0) to the next start. For
// each: the values the bar took, how often it was painted, and how often it moved while its
// panel was hidden.
class EtapasDaBarra : public QObject {
public:
    struct Etapa {
        std::string legenda;
        std::vector<int> valores;
        int pinturas = 0;
        int invisiveis = 0;
        std::size_t Distintos() const { return std::set<int>(valores.begin(), valores.end()).size(); }
        bool Crescente() const { return std::is_sorted(valores.begin(), valores.end()); }
    };

    EtapasDaBarra(QProgressBar& barra, QLabel& legenda) : barra_(barra), legenda_(legenda)
    {
        barra_.installEventFilter(this);
        ligacao_ = QObject::connect(&barra_, &QProgressBar::valueChanged, [this](int valor) {
            Etapa& etapa = Atual(valor == barra_.minimum());
            etapa.valores.push_back(valor);
            if (!barra_.isVisible()) ++etapa.invisiveis;
        });
    }
    ~EtapasDaBarra() override { Para(); }
    void Para()
    {
        QObject::disconnect(ligacao_);
        barra_.removeEventFilter(this);
    }
    EtapasDaBarra(const EtapasDaBarra&) = delete;
    EtapasDaBarra& operator=(const EtapasDaBarra&) = delete;

    const std::vector<Etapa>& Etapas() const { return etapas_; }
    // The steps whose caption starts with `legenda`.
    std::vector<const Etapa*> Com(std::string_view legenda) const
    {
        std::vector<const Etapa*> achadas;
        for (const Etapa& e : etapas_)
            if (e.legenda.starts_with(legenda)) achadas.push_back(&e);
        return achadas;
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (alvo == &barra_ && evento->type() == QEvent::Paint) ++Atual(false).pinturas;
        return false;
    }

private:
    Etapa& Atual(bool inicio)
    {
        const std::string legenda = legenda_.text().toStdString();
        const bool nova =
            etapas_.empty() || etapas_.back().legenda != legenda ||
            (inicio && !etapas_.back().valores.empty() && etapas_.back().valores.back() != barra_.minimum());
        if (nova) etapas_.push_back({legenda, {}, 0, 0});
        return etapas_.back();
    }
    QProgressBar& barra_;
    QLabel& legenda_;
    QMetaObject::Connection ligacao_;
    std::vector<Etapa> etapas_;
};

// "&Gerar" on a few thousand marked orders (company 1, PathFind): every step of the send, the
// SEFAZ check, the walks over the list, the selection, each writer's statements and records, the
// check and writing of the marks and the search after it, moves the bar on its shown panel with
// its work and repaints the window as it goes.
TEST_F(JanelaProgresso, EveryStepOfTheSendMovesTheBarAndRepaintsTheWindow)
{
    const auto pasta = dir / "remessa";
    db::Execute(session.Handle(), "UPDATE \"VORDA_VEN.PARAMETROS\" SET CAMINHO_GRAVACAO_ARQUIVO_EXP = '" +
                                      pasta.string() + "' WHERE CODIGO_EMPRESA = 1");
    auto caixa = [](const char* texto) {
        return [texto] { return BoxShown()() && MessageBox()->text() == QString::fromUtf8(texto); };
    };
    constexpr const char* kConsulta = "F_ConsultaClienteSefazMultiSelecao";
    std::unique_ptr<EtapasDaBarra> barra;
    int linhas = 0;
    bool feito = false;
    Click(Entry("loadRouting"));
    driver.Then("the modeless entry", [&] { Click(Entry("routingModeless")); });
    driver.When("the route-planning form", Shown(kFormaVolume), [&] {
        Click(Button(kFormaVolume, "B_Localizar"));
        Click(Button(kFormaVolume, "b_SelecionarTodos"));
        linhas = Pendentes()->model()->rowCount();
        auto* legenda = Widget<QLabel>(kFormaVolume, "cxLblProgressBar");
        ASSERT_NE(legenda, nullptr);
        barra = std::make_unique<EtapasDaBarra>(*Barra(), *legenda);
        Click(Button(kFormaVolume, "B_Gerar"));
        barra->Para();
        feito = true;
    });
    driver.When("the SEFAZ check's list", Shown(kConsulta), [&] { Click(Button(kConsulta, "B_Sair")); });
    driver.When("the question",
                caixa("Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?"),
                [] { Answer("mrYes"); });
    driver.When("the success", caixa("Arquivos gerados com sucesso!"), [] { Answer("mrOk"); });
    driver.When(
        "the send done", [&] { return feito; },
        [&] {
            EXPECT_GE(linhas, 2000);
            std::ostringstream resumo;
            for (const auto& e : barra->Etapas())
                resumo << "\n"
                       << e.legenda << ": " << e.valores.size() << " values, " << e.Distintos() << " distinct, "
                       << e.pinturas << " paints, " << e.invisiveis << " hidden";
            SCOPED_TRACE(resumo.str());
            // Steps counted in rows or orders, and steps that wait on statements.
            const char* const porLinhas[] = {
                "Consultando os clientes na Sefaz...", "Separando os pedidos marcados...",
                "Preparando os pedidos da remessa...", "Gerando arquivo ",
                "Conferindo os pedidos da remessa...", "Marcando os pedidos enviados...",
            };
            const char* const porInstrucoes[] = {"Lendo os registros da remessa...",
                                                 "Contando os registros da remessa...", "Localizando..."};
            for (const char* legenda : porLinhas) {
                SCOPED_TRACE(legenda);
                const auto etapas = barra->Com(legenda);
                ASSERT_FALSE(etapas.empty());
                for (const auto* e : etapas) {
                    EXPECT_GE(e->Distintos(), 20u) << e->legenda;
                    EXPECT_TRUE(e->Crescente()) << e->legenda;
                    EXPECT_GE(e->pinturas, 20) << e->legenda << ": repainted as the bar moved";
                    EXPECT_LT(e->pinturas, linhas / 4) << e->legenda << ": at each hundredth, not at each row";
                    EXPECT_EQ(e->invisiveis, 0) << e->legenda;
                }
            }
            for (const char* legenda : porInstrucoes) {
                SCOPED_TRACE(legenda);
                const auto etapas = barra->Com(legenda);
                ASSERT_FALSE(etapas.empty());
                for (const auto* e : etapas) {
                    EXPECT_GE(e->Distintos(), 3u) << e->legenda << ": the bar moved with the statement's work";
                    EXPECT_TRUE(e->Crescente()) << e->legenda;
                    EXPECT_GE(e->pinturas, 2) << e->legenda;
                    EXPECT_EQ(e->invisiveis, 0) << e->legenda;
                }
            }
            EXPECT_FALSE(Barra()->isVisible()) << "the panel is hidden at the end";
            EXPECT_EQ(Pendentes()->model()->rowCount(), 0) << "every marked order was sent";
            barra.reset();
            Window(kFormaVolume)->close();
        });
    driver.When(
        "closed", [&] { return Window(kFormaVolume) == nullptr; }, [&] { Click(Entry("unloadRouting")); });
    driver.Play({}, std::chrono::minutes(5));
}

}  // namespace
}  // namespace vorda::test
