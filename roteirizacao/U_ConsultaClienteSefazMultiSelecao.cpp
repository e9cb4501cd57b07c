/*
 * Checks the customers of the selected orders against the SEFAZ registry, records each verdict and
 * lets an authorised user release the orders that could not be consulted.
 * gerenciaConsultaClienteSefaz keeps the pending list and the progress display, and opens the
 * window if some row needs a look-up; FormShow then runs the whole batch through consultaPedido. A
 * verdict selects a Desfecho, which decides the rows written, the grid line shown and whether the
 * order loses its selection. Orders without a verdict gather in naoConsultados_, the list
 * B_LiberarClick releases after a login.
 */
#include "roteirizacao/U_ConsultaClienteSefazMultiSelecao.h"

#include <cstdio>
#include <initializer_list>
#include <stdexcept>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "frame_roteirizacao/U_ExpedicaoLogin.h"
#include "platform/app/Abort.h"
#include "platform/app/Settings.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/text/DateTime.h"
#include "platform/text/Strings.h"
#include "platform/ui/Dialogs.h"
#include "roteirizacao/Formularios.h"

namespace vorda::roteirizacao {

using namespace frame_roteirizacao;

TF_ConsultaClienteSefazMultiSelecao* F_ConsultaClienteSefazMultiSelecao = nullptr;
// Created by FormCreate and freed by FormDestroy. consultaPedido and MotivoDaFalta use it without
// a check, so they may run just between the two.
TF_SEFAZ* F_SEFAZ = nullptr;

namespace {

constexpr const char* kConsultaAutomatica = "Consulta Automática Sefaz";
constexpr const char* kSemConexao =
    "Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na Internet.";
// An answer that says nothing of the customer (a rejection of the request, missing settings) is
// recorded in its own words, not as a connection problem.
constexpr const char* kRespostaSemCadastro = "Não foi possível efetuar a consulta na Sefaz no momento da Expedição: ";
constexpr const char* kSemPermissao = "Usuário sem permissão para Liberar Romaneio";
constexpr const char* kNao = "NÃO";

// What one verdict of the look-up writes and shows.
struct Desfecho {
    // The key by which DesfechoDe finds the row.
    int verdicto;
    // The text of the customer's occurrence.
    const char* historico;
    // Whether a block of the customer is recorded too and the order taken out of the selection.
    bool bloqueia;
    // Goes into SITUACAO_SINTEGRA of the order: H, B or N.
    const char* situacaoPedido;
    // This and the next two are for the grid alone. liberaNaoConsultados finds its rows by this
    // text, so a change to "NAO CONSULTADO" has to be made there as well.
    const char* situacao;
    // A colour name that cxGridConsultaViewCustomDrawCell translates; it knows Green and Red and
    // draws the rest black.
    const char* cor;
    const char* bloqueado;
};

// Of the verdicts listed, kInativo alone blocks the customer. A customer without registration and
// a state without the service both leave the order at H.
constexpr Desfecho kDesfechos[] = {
    {TF_SEFAZ::kSemCadastro, kConsultaAutomatica, false, "H", "ISENTO", "Green", kNao},
    {TF_SEFAZ::kAtivo, kConsultaAutomatica, false, "H", "HABILITADO", "Green", kNao},
    {TF_SEFAZ::kInativo, kConsultaAutomatica, true, "B", "BLOQUEADO", "Red", "SIM"},
    {2, kConsultaAutomatica, false, "H", "UF sem Webservice", "Green", kNao},
};
// Any other verdict: the registry was not reached.
constexpr Desfecho kNaoConsultado{TF_SEFAZ::kNaoConsultado, kSemConexao, false, "N", "NAO CONSULTADO", "clBlack", kNao};

// Returns a reference to the constants themselves, because consultaPedido recognises the fallback
// by comparing its address with kNaoConsultado; a copy would break that test.
const Desfecho& DesfechoDe(int verdicto)
{
    for (const Desfecho& d : kDesfechos)
        if (d.verdicto == verdicto) return d;
    return kNaoConsultado;
}

class Instrucao : public db::Query {
public:
    explicit Instrucao(std::initializer_list<std::string> linhas) : db::Query(SessaoPadrao(), "Data_Base")
    {
        for (const auto& linha : linhas) SQL.Add(linha);
    }
};

std::string Texto(db::DataSet& d, const char* campo)
{
    const db::Field& f = d.FieldByName(campo);
    return f.IsNull() ? std::string() : f.AsString();
}

int Inteiro(db::DataSet& d, const char* campo)
{
    return Inteiro32(d.FieldByName(campo).Value(), campo);
}

// The reply as the occurrence's file: its lines, each ended with CR LF.
std::string ComoArquivo(const std::string& resposta)
{
    text::Strings linhas;
    linhas.SetText(resposta);
    std::string arquivo;
    for (std::size_t i = 0; i < linhas.Count(); ++i) arquivo += linhas[i] + "\r\n";
    return arquivo;
}

void GravarOcorrenciaCliente(const std::string& prefixoArquivo, const std::string& historico,
                             const std::string& tipoConsulta, const std::string& resposta, double cliente,
                             const std::string& usuario = {})
{
    // With no `usuario` the statement itself says USER, the database account, and has no :USUARIO
    // parameter. The condition that sets the parameter further down must therefore stay the same
    // as the one here.
    Instrucao q{
        "INSERT /*PRG #9001*/ INTO VORDA_FIN.OCORRENCIA_CLIENTE (",
        "  SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO,",
        "  DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO)",
        "VALUES (VORDA_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :CODIGO_CLIENTE, SYSDATE, :TIPO_CONSULTA, 0, :HISTORICO,",
        "  SYSDATE, " + std::string(usuario.empty() ? "USER" : ":USUARIO") + ", :NOME_ARQUIVO, :ARQUIVO)"};
    q.ParamByName("CODIGO_CLIENTE").SetAsFloat(cliente);
    q.ParamByName("TIPO_CONSULTA").SetAsString(tipoConsulta);
    q.ParamByName("HISTORICO").SetAsString(historico);
    if (!usuario.empty()) q.ParamByName("USUARIO").SetAsString(usuario);
    // An empty reply stores nulls in both file columns, so an occurrence without an answer has no
    // empty attachment.
    if (resposta.empty()) {
        q.ParamByName("NOME_ARQUIVO").Clear();
        q.ParamByName("ARQUIVO").Clear();
    } else {
        // For a prefix of 123 on 14/12/2026 the name is 12314122026.xml.
        q.ParamByName("NOME_ARQUIVO")
            .SetAsString(prefixoArquivo + text::FormatDateTime("ddmmyyyy", text::Now()) + ".xml");
        q.ParamByName("ARQUIVO").SetAsString(ComoArquivo(resposta));
    }
    q.ExecSQL();
}

// Executes its insert without committing; consultaPedido calls it inside the savepoint that also
// covers the occurrence and the order.
void BloquearClienteSefaz(double cliente)
{
    Instrucao q{
        "INSERT /*PRG #9001*/ INTO VORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (",
        "  ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO)",
        "VALUES (VORDA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE.NEXTVAL, SYSDATE, 'NEGATIVADO - INATIVO NA SEFAZ', 'B',",
        "  :CODIGO_CLIENTE, USER, 7)"};
    q.ParamByName("CODIGO_CLIENTE").SetAsFloat(cliente);
    q.ExecSQL();
}

void AtualizarSituacaoSintegraPedido(const std::string& situacao, double pedido)
{
    Instrucao q{"UPDATE VORDA_VEN.PEDIDO SET        ", "       SITUACAO_SINTEGRA = :SITUACAO ",
                " WHERE SEQUENCIAL_PEDIDO = :PEDIDO   "};
    q.ParamByName("SITUACAO").SetAsString(situacao);
    q.ParamByName("PEDIDO").SetAsFloat(pedido);
    q.ExecSQL();
}

// Whether the account may release orders that were not consulted.
bool PodeLiberar(const std::string& usuario, bool doUsuarioDaSessao)
{
    // With `doUsuarioDaSessao` the account is the one of the database session and `usuario` is
    // ignored; otherwise the named account is looked up.
    Instrucao q{" SELECT f.libera_pedido_sem_sintegra, f.username ", "   FROM vorda_rh.funcionario f       ",
                doUsuarioDaSessao ? "  WHERE username =  trim(user)         " : "  WHERE username = :USUARIO"};
    if (!doUsuarioDaSessao) q.ParamByName("USUARIO").SetAsString(usuario);
    q.Open();
    // An account without an employee row has no right. The emptiness test comes first, so the
    // column is read just when there is a row.
    return !q.IsEmpty() && Inteiro(q, "LIBERA_PEDIDO_SEM_SINTEGRA") == 1;
}

// The setting's run of failures.
int LimiteDeFalhas()
{
    return app::PositiveSettingNumber("VORDA_SEFAZ_FALHAS_SEGUIDAS");
}

// Shared by the search that decides whether to open the window and by the batch itself, so both
// agree on which rows need a look-up. A blocked order has SELECIONADO set to 0 and stops matching.
bool PedeConsulta(db::DataSet& q)
{
    return Inteiro(q, "CONSULTA_SEFAZ") > 0 && Inteiro(q, "SELECIONADO") == 1;
}

}  // namespace

TF_ConsultaClienteSefazMultiSelecao::~TF_ConsultaClienteSefazMultiSelecao()
{
    // Cleared just when it points at this window, so destroying one window cannot drop the pointer
    // to another.
    if (F_ConsultaClienteSefazMultiSelecao == this) F_ConsultaClienteSefazMultiSelecao = nullptr;
}

void TF_ConsultaClienteSefazMultiSelecao::Publish(ui::Publisher& p)
{
    using T = TF_ConsultaClienteSefazMultiSelecao;
    TF_Single_Form5::Publish(p);
    p.Resource(Formulario("U_ConsultaClienteSefazMultiSelecao.form"));
    p.Field("lblConsultandoPedido", &T::lblConsultandoPedido);
    p.Field("barraProgressoConsulta", &T::barraProgressoConsulta);
    p.Field("memPedidos", &T::memPedidos);
    p.Field("cxGridConsulta", &T::cxGridConsulta);
    p.Field("cxGridConsultaView", &T::cxGridConsultaView);
    p.Field("B_Liberar", &T::B_Liberar);
    p.Field("memResumo", &T::memResumo);
    p.Handler("FormCreate", &T::FormCreate);
    p.Handler("FormShow", &T::FormShow);
    p.Handler("FormClose", &T::FormClose);
    p.Handler("FormDestroy", &T::FormDestroy);
    p.Handler("B_LiberarClick", &T::B_LiberarClick);
    p.Handler("cxGridConsultaViewCustomDrawCell", &T::cxGridConsultaViewCustomDrawCell);
}

void TF_ConsultaClienteSefazMultiSelecao::FormCreate(ui::Component* Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    // The result table has to exist before FormShow, whose first step empties it.
    memPedidos->CreateDataSet();
    ui::Create<TF_SEFAZ>(this, &F_SEFAZ);
}

void TF_ConsultaClienteSefazMultiSelecao::FormShow(ui::Component* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    limparConsulta();
    // The batch runs while the window is being shown, after limparConsulta removed the rows and
    // the release list of an earlier run. B_Liberar stays disabled until it ends.
    consultarDadosSefaz();
}

void TF_ConsultaClienteSefazMultiSelecao::FormClose(ui::Component*, ui::CloseAction&)
{
    F_ConsultaClienteSefazMultiSelecao = nullptr;
}

void TF_ConsultaClienteSefazMultiSelecao::FormDestroy(ui::Component* Sender)
{
    TF_Single_Form5::FormDestroy(Sender);
    ui::FreeAndNil(F_SEFAZ);
}

void TF_ConsultaClienteSefazMultiSelecao::gerenciaConsultaClienteSefaz(db::DataSet& pendentes,
                                                                       ContextoDaEtapa& progresso)
{
    // Addresses are kept, not copies, so the list and the display have to outlive the modal
    // window.
    pendentes_ = &pendentes;
    progresso_ = &progresso;
    if (existePedidoParaConsulta()) {
        ShowModal();
        return;
    }
    // With nothing to consult, the results are reset so that the caller does not read those of an
    // earlier check.
    bloqueado = false;
    qtdeNaoConsultado = 0;
}

db::DataSet& TF_ConsultaClienteSefazMultiSelecao::PedidosPendentes() const
{
    // Every pass over the list goes through here, so a window shown without
    // gerenciaConsultaClienteSefaz fails with a clear error and not on a null pointer.
    if (!pendentes_) throw std::logic_error("the check was given no pending list");
    return *pendentes_;
}

bool TF_ConsultaClienteSefazMultiSelecao::existePedidoParaConsulta()
{
    db::DataSet& q = PedidosPendentes();
    // A closed list counts as having nothing to consult, so the window does not open.
    if (!q.Active()) return false;
    db::DisabledControls desligados(q);
    progresso_->Etapa("Procurando os pedidos da consulta Sefaz...", q.RecordCount());
    int feitos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        progresso_->Avanca(++feitos);
        // Stops at the first match and leaves the list on that row; consultarDadosSefaz goes back
        // to the first row itself.
        if (PedeConsulta(q)) return true;
    }
    return false;
}

void TF_ConsultaClienteSefazMultiSelecao::limparConsulta()
{
    memPedidos->EmptyDataSet();
    barraProgressoConsulta->SetPosition(0);
    lblConsultandoPedido->SetCaption("");
    naoConsultados_.clear();
    memResumo->ClearLines();
    B_Liberar->SetEnabled(false);
}

void TF_ConsultaClienteSefazMultiSelecao::adicionarResultado(const std::string& cliente, const std::string& situacao,
                                                             double pedido, const std::string& bloqueio,
                                                             const std::string& cor)
{
    // The values are matched to the table's fields by position, with the order number first,
    // though it is the third parameter.
    memPedidos->AppendRecord({db::Variant::Double(pedido), db::Variant::String(cliente), db::Variant::String(situacao),
                              db::Variant::String(bloqueio), db::Variant::String(cor)});
}

void TF_ConsultaClienteSefazMultiSelecao::consultarDadosSefaz()
{
    db::DataSet& q = PedidosPendentes();
    db::DisabledControls desligados(q);
    if (!q.Active() || q.IsEmpty()) return;
    qtdeNaoConsultado = 0;
    falhasSeguidas_ = 0;
    limiteDeFalhas_ = LimiteDeFalhas();
    barraProgressoConsulta->SetMax(q.RecordCount());
    progresso_->Etapa("Consultando os clientes na Sefaz...", q.RecordCount());
    for (q.First(); !q.Eof(); q.Next()) {
        // Belongs to one row: a block found for one order must not take the next one out of the
        // selection.
        bloqueado = false;
        // Rows that need no look-up move the bar too, because its maximum is the number of all
        // rows.
        barraProgressoConsulta->SetPosition(barraProgressoConsulta->Position() + 1);
        progresso_->Avanca(barraProgressoConsulta->Position());
        if (!PedeConsulta(q)) continue;
        consultaPedido(q);
    }
    if (Interrompida()) lblConsultandoPedido->SetCaption(AvisoDeInterrupcao());
    mostraResumo();
    // Comes after the loop, so a release can start just when the list of orders not consulted is
    // complete.
    B_Liberar->SetEnabled(!naoConsultados_.empty());
}

std::string TF_ConsultaClienteSefazMultiSelecao::MotivoDaFalta(bool consultado, bool semResposta) const
{
    // An order skipped after the run of failures must not read XMLCadastro, which still holds the
    // answer given for an earlier customer.
    if (!consultado)
        return "não consultado, a Sefaz não respondeu a " + std::to_string(limiteDeFalhas_) + " consultas seguidas";
    const TXMLCadastro& resposta = F_SEFAZ->XMLCadastro;
    const std::string motivo =
        resposta.MotivoRetorno.empty() ? std::string("sem motivo informado") : resposta.MotivoRetorno;
    if (semResposta) return "a Sefaz não respondeu (" + motivo + ")";
    // A code of 999 and a reason "X" give "999 - X"; without a code the reason stands alone.
    return resposta.SituacaoRetorno.empty() ? motivo : resposta.SituacaoRetorno + " - " + motivo;
}

void TF_ConsultaClienteSefazMultiSelecao::mostraResumo()
{
    memResumo->ClearLines();
    if (naoConsultados_.empty()) return;
    // The lines handed to the memo at once: a batch leaves thousands of orders not consulted, and
    // a line added at a time copies all the lines before it.
    text::Strings resumo;
    resumo.Add("Pedidos não consultados na Sefaz:");
    // The order number is a double, which to_string would print with decimals (1234.000000); the
    // cast to an integer avoids that.
    for (const NaoConsultado& n : naoConsultados_)
        resumo.Add("Pedido " + std::to_string(static_cast<long long>(n.pedido)) + ": " + n.motivo);
    memResumo->SetLines(resumo);
}

std::string TF_ConsultaClienteSefazMultiSelecao::AvisoDeInterrupcao() const
{
    return "A Sefaz não respondeu a " + std::to_string(limiteDeFalhas_) +
           " consultas seguidas: os demais pedidos ficam NAO CONSULTADO, sem nova consulta.";
}

void TF_ConsultaClienteSefazMultiSelecao::consultaPedido(db::DataSet& q)
{
    const double pedido = q.FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
    const double codigoCliente = q.FieldByName("CODIGO_CLIENTE").AsFloat();
    lblConsultandoPedido->SetCaption(Interrompida() ? AvisoDeInterrupcao()
                                                    : "Consultando o Pedido... " + Texto(q, "SEQUENCIAL_PEDIDO"));
    // Lets the caption be painted before the look-up holds up the window.
    Application().ProcessMessages();
    char codigo[32];
    const db::Field& codigoDoCliente = q.FieldByName("CODIGO_CLIENTE");
    // Right-aligned in eight places, so that the codes line up in the grid: 123 gets five blanks
    // before it. A null code counts as 0.
    std::snprintf(codigo, sizeof codigo, "%8lld",
                  static_cast<long long>(codigoDoCliente.IsNull() ? 0 : codigoDoCliente.AsLargeInt()));
    const std::string cliente = std::string(codigo) + "-" + Texto(q, "REPRESENTANTE");
    try {
        // Anything but "J", a null included, is not looked up: the order goes straight to H, and
        // the run of failures stays as it was.
        if (Texto(q, "TIPO_PESSOA") != "J") {
            AtualizarSituacaoSintegraPedido("H", pedido);
            adicionarResultado(cliente, "HABILITADO", pedido, kNao, "Green");
            return;
        }
        const std::string cgc = Texto(q, "CGC");
        // Once the service failed a run of look-ups, the rest are not consulted without a try.
        const bool consulta = !Interrompida();
        const int verdicto = consulta
                                 ? F_SEFAZ->ConsultaCNPJ(cgc, Texto(q, "UF"), q.FieldByName("CODIGO_EMPRESA").AsFloat())
                                 : TF_SEFAZ::kNaoConsultado;
        // Only look-ups that got no answer make a run: any answer, a rejection too, ends it.
        const bool semResposta = verdicto == TF_SEFAZ::kNaoConsultado && (!consulta || F_SEFAZ->SemResposta());
        // No answer, no answer, a rejection, no answer counts 1, 2, 0, 1. Orders skipped by the
        // interruption add to the count too, so it does not fall back during the batch.
        if (consulta) falhasSeguidas_ = semResposta ? falhasSeguidas_ + 1 : 0;
        const Desfecho& desfecho = DesfechoDe(verdicto);
        const std::string motivo = &desfecho == &kNaoConsultado ? MotivoDaFalta(consulta, semResposta) : std::string();
        {
            // The customer's occurrence, block and order situation: all of them or none.
            db::Savepoint registro(BancoDaBiblioteca());
            // The history has three cases: the connection text when no answer came, the reply's
            // own reason when one came without a verdict, and the automatic text otherwise.
            // Without a look-up the file is left empty, as the XML held would be another
            // customer's.
            GravarOcorrenciaCliente(
                cgc, semResposta || &desfecho != &kNaoConsultado ? desfecho.historico : kRespostaSemCadastro + motivo,
                "Z", consulta ? F_SEFAZ->XMLCadastro.XML : std::string(), codigoCliente);
            if (desfecho.bloqueia) BloquearClienteSefaz(codigoCliente);
            AtualizarSituacaoSintegraPedido(desfecho.situacaoPedido, pedido);
            registro.Release();
        }
        // The fields and lists of the window change after the savepoint is released, so a failed
        // write leaves them as they were.
        if (desfecho.bloqueia) {
            bloqueado = true;
            sMsg += Texto(q, "CODIGO_CLIENTE") + "\r";
        }
        if (&desfecho == &kNaoConsultado) {
            qtdeNaoConsultado += 1;
            naoConsultados_.push_back({pedido, codigoCliente, cliente, motivo});
        }
        adicionarResultado(cliente, desfecho.situacao, pedido, desfecho.bloqueado, desfecho.cor);
        if (bloqueado) {
            // Takes the blocked customer's order out of the selection in the pending list itself.
            q.Edit();
            q.FieldByName("SELECIONADO").SetAsInteger(0);
            q.Post();
        }
    } catch (const app::EAbort&) {
        // An abort has to end the whole batch, so it is passed on before the general handler can
        // swallow it. Any other exception costs just this order: it gets an error line and the
        // loop goes on.
        throw;
    } catch (const std::exception&) {
        adicionarResultado(cliente, "***ERRO NA CONSULTA A SEFAZ***", pedido, kNao, "Red");
    }
}

bool TF_ConsultaClienteSefazMultiSelecao::validarPedidosSemConsulta()
{
    // Two accounts need the right: the database session's, tested before any login is asked for,
    // and the one that logs in. A lack of it aborts the step, while a login not completed just
    // returns false.
    if (!PodeLiberar({}, true)) {
        ui::MessageDlg(kSemPermissao, ui::mtWarning, ui::mbOK);
        app::Abort();
    }
    ui::Owned<TF_ExpedicaoLogin> login;
    try {
        login.reset(ui::Create<TF_ExpedicaoLogin>(this));
        login->ShowModal();
    } catch (const std::exception&) {
        // A login window that fails to open ends the step silently, so no order is released.
        app::Abort();
    }
    if (!login->Conectou) return false;
    // The right is the proven account's: the person who typed the password answers for it.
    if (!PodeLiberar(login->Current_User, false)) {
        ui::MessageDlg(kSemPermissao, ui::mtWarning, ui::mbOK);
        app::Abort();
    }
    // Set after the right was confirmed; liberaNaoConsultados writes this name into each
    // occurrence.
    liberadoPor = login->Current_User;
    return true;
}

void TF_ConsultaClienteSefazMultiSelecao::B_LiberarClick(ui::Component*)
{
    // The list is tested first, so no password is asked for when there is nothing to release.
    if (naoConsultados_.empty() || !validarPedidosSemConsulta()) return;
    liberaNaoConsultados();
}

void TF_ConsultaClienteSefazMultiSelecao::liberaNaoConsultados()
{
    {
        // One savepoint covers all the orders: if one write fails, none of them is released.
        db::Savepoint liberacao(BancoDaBiblioteca());
        for (const NaoConsultado& n : naoConsultados_) {
            // No prefix and no reply are given, which leaves the file columns null; the user
            // recorded is the account that logged in.
            GravarOcorrenciaCliente({},
                                    "Pedido " + std::to_string(static_cast<long long>(n.pedido)) +
                                        " liberado sem consulta na Sefaz por " + liberadoPor,
                                    "Z", {}, n.cliente, liberadoPor);
            AtualizarSituacaoSintegraPedido("H", n.pedido);
        }
        liberacao.Release();
    }
    // The grid is changed after the release was stored, so it does not show as released an order
    // whose write failed.
    for (memPedidos->First(); !memPedidos->Eof(); memPedidos->Next()) {
        if (memPedidos->FieldByName("SITUACAO").AsString() != "NAO CONSULTADO") continue;
        memPedidos->Edit();
        memPedidos->FieldByName("SITUACAO").SetAsString("LIBERADO SEM CONSULTA");
        memPedidos->FieldByName("COR").SetAsString("Green");
        memPedidos->Post();
    }
    // Emptied so that another press cannot write the same releases twice.
    naoConsultados_.clear();
    qtdeNaoConsultado = 0;
    B_Liberar->SetEnabled(false);
}

void TF_ConsultaClienteSefazMultiSelecao::cxGridConsultaViewCustomDrawCell(ui::GridTableView*, ui::GridCellDraw& Info)
{
    // Selected cells keep the grid's own highlight colours.
    if (Info.selected) return;
    const db::Variant cor = Info.Value("COR");
    if (cor.IsNull()) return;
    const std::string nome = cor.AsString();
    Info.fontColor = nome == "Green" ? ui::colors::Green : nome == "Red" ? ui::colors::Red : ui::colors::Black;
}

}  // namespace vorda::roteirizacao
