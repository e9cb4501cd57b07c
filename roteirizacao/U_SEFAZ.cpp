/*
 * Looks up a customer's registration and turns the reply into a verdict plus a filled XMLCadastro.
 * A look-up reads the company's settings, tries the stored answers, and otherwise asks the manager
 * or the component; the reply is parsed into `resposta_`, and its status is mapped through one
 * table. `falhou_` and `semResposta_` carry the outcome from consultarContribuinte to its callers,
 * so they describe only the latest look-up. In the dialog, the button handler runs the same
 * look-up, checks the postal code with `_F_CEP` and leaves its verdict in `_Resultado`, which
 * ConsultaNovoCNPJ returns once the dialog closes.
 */
#include "roteirizacao/U_SEFAZ.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Rotinas.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/app/FailureAdvice.h"
#include "platform/app/Settings.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Secrets.h"
#include "platform/net/Url.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"
#include "roteirizacao/Formularios.h"
#include "roteirizacao/sefaz/ComponenteNFe.h"

namespace vorda::roteirizacao {

using namespace frame_roteirizacao;

namespace {

constexpr const char* kSemParametros = "Parametros NFE não configurado para a empresa";
constexpr const char* kFalhaEdoc = "Conexão com eDoc falhou";
// Compared with the count from Caracteres, not with the byte length; a longer reply is still used
// but not stored.
constexpr std::size_t kMaiorRespostaGuardada = 4000;  // characters
// A manager that does not take the connection in this time is not there.
constexpr std::chrono::milliseconds kTempoConexao{5000};

// What a status of the registry's reply (cStat) says about the document asked for. A status
// outside the table is a refusal of the request itself, like those below: the registry said
// nothing about the document, so it is not consulted (never cleared as exempt).
enum class Sentido { UmCadastro, VariosCadastros, NaoContribuinte, Recusada };
struct SituacaoDoRegistro {
    const char* cStat;
    const char* texto;
    Sentido sentido;
};
// The order of the rows does not matter, since each status appears once. The text is used only
// when the reply brings no reason of its own.
constexpr SituacaoDoRegistro kSituacoes[] = {
    {"111", "Consulta cadastro com uma ocorrência", Sentido::UmCadastro},
    {"112", "Consulta cadastro com mais de uma ocorrência", Sentido::VariosCadastros},
    {"259", "Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF", Sentido::NaoContribuinte},
    {"260", "Rejeição: IE da consulta não cadastrada como contribuinte na UF", Sentido::NaoContribuinte},
    {"264", "Rejeição: CPF da consulta não cadastrado como contribuinte na UF", Sentido::NaoContribuinte},
    {"108", "Serviço Paralisado Momentaneamente (curto prazo)", Sentido::Recusada},
    {"109", "Serviço Paralisado sem Previsão", Sentido::Recusada},
    {"656", "Rejeição: Consumo Indevido", Sentido::Recusada},
};

// Returns a pointer into the constant table, valid for the whole run, or null for a status it does
// not list. An empty status also gives null.
const SituacaoDoRegistro* SituacaoDe(std::string_view cStat)
{
    for (const SituacaoDoRegistro& s : kSituacoes)
        if (cStat == s.cStat) return &s;
    return nullptr;
}

// "259" gives NaoContribuinte, while an unlisted "999" gives Recusada and so ends as
// kNaoConsultado rather than as a customer without registration.
Sentido SentidoDe(std::string_view cStat)
{
    const SituacaoDoRegistro* situacao = SituacaoDe(cStat);
    return situacao ? situacao->sentido : Sentido::Recusada;
}

// A statement of the look-up on the library's database, in the host's session.
class Instrucao : public db::Query {
public:
    explicit Instrucao(std::initializer_list<std::string> linhas) : db::Query(SessaoPadrao(), "Data_Base")
    {
        for (const auto& linha : linhas) SQL.Add(linha);
    }
};

// The NF-e settings of one company.
struct ParametrosNFe {
    std::string cnpj, host, porta, grupo, usuario, senha, mensageiro, certificado, senhaCertificado, uf;
};

// A null column reads as an empty string, so the callers test for emptiness only.
std::string Texto(db::DataSet& d, const char* campo)
{
    const db::Field& f = d.FieldByName(campo);
    return f.IsNull() ? std::string() : f.AsString();
}

// Empty when the company does not exist or has no row in the parameters table, because the join
// needs both. The caller turns that into the kSemParametros message.
std::optional<ParametrosNFe> LeParametros(double empresa)
{
    Instrucao q{
        "select e.cgc cnpj, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_usuario, p.edoc_senha, p.mensageiro, "
        "P.CAMINHO_CERTIFICADO as CaminhoCertificado, P.SENHA_CERTIFICADO as SenhaCertificado, E.UF, e.codigo_empresa",
        "  from vorda_fis.empresa e", "  join vorda_nfe.parametros p on p.codigo_empresa = e.codigo_empresa",
        " where e.codigo_empresa = :empresa"};
    q.ParamByName("empresa").SetAsFloat(empresa);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    ParametrosNFe p{Texto(q, "CNPJ"),       Texto(q, "EDOC_HOST"),          Texto(q, "EDOC_PORTA"),
                    Texto(q, "EDOC_GRUPO"), Texto(q, "EDOC_USUARIO"),       Texto(q, "EDOC_SENHA"),
                    Texto(q, "MENSAGEIRO"), Texto(q, "CAMINHOCERTIFICADO"), Texto(q, "SENHACERTIFICADO"),
                    Texto(q, "UF")};
    // The peers' passwords never reach a message, whatever error text carries them.
    if (!p.senha.empty()) net::RegisterProcessSecret(p.senha);
    // Registration happens before the settings are handed out, so it precedes the requests that
    // use the passwords and whose error texts MotivoDaFalha masks. Empty passwords are left out,
    // as there is nothing to mask.
    if (!p.senhaCertificado.empty()) net::RegisterProcessSecret(p.senhaCertificado);
    return p;
}

// A host that already begins with "http" keeps its scheme and any other gets plain http; the port
// is appended in both cases, so the host setting must not carry one.
std::string EnderecoBase(const ParametrosNFe& p)
{
    const std::string host(text::Trim(p.host));
    return (host.rfind("http", 0) == 0 ? host : "http://" + host) + ":" + p.porta;
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "São" has
// four bytes, but the second byte of "ã" is skipped, which gives 3.
std::size_t Caracteres(std::string_view texto)
{
    std::size_t n = 0;
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Only an answer about the registration is kept for a day: never an error answer.
bool RespostaDoRegistro(const RespostaCadastro& r)
{
    // A "not a taxpayer" status such as 259 is not stored either, so that document is asked for
    // again at the next look-up.
    const Sentido sentido = SentidoDe(r.cStat);
    return r.legivel && (sentido == Sentido::UmCadastro || sentido == Sentido::VariosCadastros) && !r.blocos.empty();
}

// The age limit is 24 hours back from now, not the calendar day. Rows whose text yields no status
// are passed over, so an unreadable stored answer leads to a fresh request instead of a failure.
std::optional<std::string> RespostaGuardada(const std::string& documento, const std::string& uf)
{
    Instrucao q{"select xml from VORDA.CACHE_CADASTRO where cnpj = :pCNPJ and uf = :pUF and data >= (sysdate - 1)"};
    q.ParamByName("pCNPJ").SetAsString(documento);
    q.ParamByName("pUF").SetAsString(uf);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        std::string xml = Texto(q, "XML");
        if (!LeRespostaCadastro(xml).cStat.empty()) return xml;
    }
    return std::nullopt;
}

// Replaces the stored answer of this document and state: the old row is deleted before the insert,
// so repeated look-ups do not pile up rows. The three statements share one savepoint, released
// only after the last has succeeded.
void GuardaResposta(const std::string& documento, const std::string& uf, const std::string& xml)
{
    db::Savepoint bloco(BancoDaBiblioteca());
    // This purge is coarser than the reading limit: at 15:00 it removes rows dated up to midnight
    // at the start of the day before yesterday. Rows between the two limits remain but are no
    // longer read.
    Instrucao antigas{"delete VORDA.CACHE_CADASTRO where data <= trunc(sysdate-2)"};
    antigas.ExecSQL();
    Instrucao anterior{"delete VORDA.CACHE_CADASTRO where cnpj = :pCNPJ and uf= :pUF"};
    anterior.ParamByName("pCNPJ").SetAsString(documento);
    anterior.ParamByName("pUF").SetAsString(uf);
    anterior.ExecSQL();
    Instrucao nova{"insert into VORDA.CACHE_CADASTRO(cnpj, uf, xml) values (:pCNPJ, :pUF, :pXML)"};
    nova.ParamByName("pCNPJ").SetAsString(documento);
    nova.ParamByName("pUF").SetAsString(uf);
    nova.ParamByName("pXML").SetAsString(xml);
    nova.ExecSQL();
    bloco.Release();
}

// A failed look-up as the person reads it: a transfer's failure in Portuguese first, libcurl's
// words after it as the detail; the text masked, since an address may carry the account.
std::string MotivoDaFalha(const std::exception& erro)
{
    return app::WithFailureAdviceInLine(net::SecretMask().Apply(erro.what()));
}

// The fiscal-document manager's answer: its account ("M") or none (any other letter).
std::string ConsultaGerenciador(const ParametrosNFe& p, const std::string& documento, const std::string& uf)
{
    const std::string cnpjEmpresa = ApenasDigitos(p.cnpj);
    net::HttpRequest pedido;
    pedido.url = net::UrlBuilder(EnderecoBase(p) + "/ManagerAPIWeb/nfe/conscad")
                     .Query("grupo", p.grupo)
                     .Query("cnpj", cnpjEmpresa)
                     .Query("CNPJConsCad", documento)
                     .Query("UF", uf)
                     .Str();
    pedido.headers.Add("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    pedido.headers.Add("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    // Only the "M" account sends the credentials and repeats the company and group as headers; for
    // other letters they travel in the query alone.
    if (p.mensageiro == "M") {
        pedido.headers.Add("encode", "true");
        pedido.headers.Add("cnpj", cnpjEmpresa);
        pedido.headers.Add("grupo", p.grupo);
        pedido.basicAuth = net::BasicCredentials{p.usuario, p.senha};
    }
    const std::chrono::milliseconds espera{app::PositiveSettingNumber("VORDA_SEFAZ_ESPERA_MS")};
    // Connecting may take at most 5 seconds, or less when the whole wait is shorter: a setting of
    // 30000 gives 5000, one of 3000 gives 3000. The total limit equals the read limit, so a reply
    // that trickles in cannot prolong the look-up.
    pedido.connectTimeout = std::min(kTempoConexao, espera);
    pedido.readTimeout = espera;
    pedido.totalTimeout = espera;
    pedido.maxResponseBytes = 1u << 20;
    const net::HttpResponse resposta = net::HttpClient().Send(pedido);
    // An HTTP error has to throw here: its body would otherwise be parsed as a registry reply. The
    // exception also leaves `semResposta_` set in consultarContribuinte, so SemResposta reports it
    // as no answer.
    if (resposta.status < 200 || resposta.status > 299)
        throw std::runtime_error("O gerenciador de documentos fiscais respondeu com o código HTTP " +
                                 std::to_string(resposta.status));
    return resposta.body;
}

// The NF-e component's answer, the component set up from nfeConfig.ini and the company's settings.
std::string ConsultaComponente(const ParametrosNFe& p, const std::string& documento, const std::string& uf)
{
    TspdNFe componente;
    const std::filesystem::path configuracao = ArquivoConfiguracaoNFe();
    if (std::filesystem::exists(configuracao)) {
        // The file is loaded first and the company's values are set after it, so that one shared
        // file can serve several companies.
        componente.LoadConfig(configuracao);
        componente.SetCNPJ(ApenasDigitos(p.cnpj));
        componente.SetUF(p.uf);
        componente.SetCaminhoCertificado(p.certificado);
        componente.SetSenhaCertificado(p.senhaCertificado);
    }
    return componente.ConsultarCadastro(documento, "CNPJ", uf);
}

// An unknown code gives an empty name. The state is part of the condition along with the code.
std::string NomeDaCidade(const std::string& codigoIbge, const std::string& uf)
{
    Instrucao q{"select descricao from vorda_fin.cidade where codigo_municipio_ibge = :cMun and uf = :uf"};
    q.ParamByName("cMun").SetAsString(codigoIbge);
    q.ParamByName("uf").SetAsString(uf);
    q.Open();
    return q.IsEmpty() ? std::string() : Texto(q, "DESCRICAO");
}

// The block's texts put into the record; the address only when the block has one.
void PreencheDoBloco(const BlocoCadastro& b, TXMLCadastro& c, bool cepComHifen)
{
    c.SituacaoCadastro = b.cSit;
    c.Nome = b.xNome;
    c.Fantasia = b.xFant;
    c.CNPJ = b.CNPJ;
    c.IE = b.IE;
    c.UF = b.UF;
    c.RegimeApuracao = b.xRegApur;
    c.CNAE = b.CNAE;
    // Street and complement share one field: "Rua A" with "Sala 2" becomes "Rua A, Sala 2", and
    // without a complement no comma is left behind.
    c.Endereco = b.xLgr + (b.xCpl.empty() ? std::string() : ", " + b.xCpl);
    c.Numero = b.nro;
    c.Bairro = b.xBairro;
    c.Cidade = b.temMunicipio ? b.xMun : std::string();
    // Some blocks bring no city name, or only "-"; the municipality code then supplies it through
    // a query. The database is not asked when the name is already there.
    if ((c.Cidade.empty() || c.Cidade == "-") && b.temCodigoMunicipio) c.Cidade = NomeDaCidade(b.cMun, b.UF);
    c.CEP = ApenasDigitos(b.CEP);
    // The hyphen is optional because ConsultaCNPJ adds it itself for a single registration, while
    // VerdictoDeVariosCadastros asks for it here.
    if (cepComHifen && !c.CEP.empty()) c.CEP = CepComHifen(c.CEP);
}

// Copies the registration's fields only. XML, SituacaoRetorno and MotivoRetorno are left alone, so
// the reply's own data in the target survives when a block is copied over it.
void CopiaCadastro(const TXMLCadastro& de, TXMLCadastro& para)
{
    para.SituacaoCadastro = de.SituacaoCadastro;
    para.Nome = de.Nome;
    para.Fantasia = de.Fantasia;
    para.CNPJ = de.CNPJ;
    para.IE = de.IE;
    para.Endereco = de.Endereco;
    para.Numero = de.Numero;
    para.Bairro = de.Bairro;
    para.Cidade = de.Cidade;
    para.CEP = de.CEP;
    para.UF = de.UF;
    para.RegimeApuracao = de.RegimeApuracao;
    para.CNAE = de.CNAE;
}

// Both sides of the comparison go through the same function, so the document may arrive with its
// punctuation, as `_Documento` does. An unknown customer gives an empty text, which
// VerdictoDeVariosCadastros treats as having no registration to match.
std::string InscricaoDoCliente(const std::string& documento)
{
    Instrucao q{"select vorda.so_numero(c.inscricao_estadual) inscricao_estadual ", "  from vorda_fin.cliente c",
                " where vorda.so_numero(c.cgc) = vorda.so_numero(:CNPJ)"};
    q.ParamByName("CNPJ").SetAsString(documento);
    q.Open();
    return q.IsEmpty() ? std::string() : Texto(q, "INSCRICAO_ESTADUAL");
}

}  // namespace

std::string NomeDocumento(TTipoDocumentoConsulta tipo)
{
    switch (tipo) {
        case TTipoDocumentoConsulta::tdCNPJ:
            return "CNPJ";
        case TTipoDocumentoConsulta::tdIE:
            return "IE";
        case TTipoDocumentoConsulta::tdCPF:
            return "CPF";
    }
    return "";
}

// The quoted names link the form resource to these members and handlers, so renaming one in the
// resource means changing its string here too.
void TF_SEFAZ::Publish(ui::Publisher& p)
{
    p.Resource(Formulario("U_SEFAZ.form"));
    p.Field("cmbUF", &TF_SEFAZ::cmbUF);
    p.Field("edDocumento", &TF_SEFAZ::edDocumento);
    p.Field("LTipoDocumento", &TF_SEFAZ::LTipoDocumento);
    p.Field("LProgresso", &TF_SEFAZ::LProgresso);
    p.Field("cxButton1", &TF_SEFAZ::cxButton1);
    p.Field("Panel1", &TF_SEFAZ::Panel1);
    p.Field("L_nome", &TF_SEFAZ::L_nome);
    p.Field("R_endereco1", &TF_SEFAZ::R_endereco1);
    p.Field("R_endereco2", &TF_SEFAZ::R_endereco2);
    p.Field("L_cep", &TF_SEFAZ::L_cep);
    p.Field("b_confirmar", &TF_SEFAZ::b_confirmar);
    p.Handler("FormCreate", &TF_SEFAZ::FormCreate);
    p.Handler("FormShow", &TF_SEFAZ::FormShow);
    p.Handler("FormDestroy", &TF_SEFAZ::FormDestroy);
    p.Handler("cmbUFKeyPress", &TF_SEFAZ::cmbUFKeyPress);
    p.Handler("cxButton1Click", &TF_SEFAZ::cxButton1Click);
    p.Handler("b_confirmarClick", &TF_SEFAZ::b_confirmarClick);
}

// Clears what an earlier look-up left, which matters when the batch check reuses one form for many
// customers. `falhou_` and `resposta_` are reset in consultarContribuinte instead.
void TF_SEFAZ::Inicializa()
{
    XMLCadastro = TXMLCadastro{};
    _Resultado = kSemCadastro;
    semResposta_ = false;
}

void TF_SEFAZ::Progresso(const std::string& texto)
{
    LProgresso->SetCaption(texto);
    // The look-up blocks this thread, so pending messages are handled now to let the caption
    // repaint. Other queued events of the application can run at this point too.
    Application().ProcessMessages();
}

void TF_SEFAZ::consultarContribuinte(const std::string& documento, const std::string& uf, TXMLCadastro& cadastro)
{
    cadastro = TXMLCadastro{};
    resposta_ = RespostaCadastro{};
    // Failure is assumed from the start and withdrawn only on the last line of the try block, so
    // each early return and each exception counts as a failed look-up without setting the flag
    // itself.
    falhou_ = true;
    semResposta_ = false;
    // Zero or a negative code means that no company was chosen, and the current one is used.
    const double empresa = _CodigoEmpresa > 0 ? _CodigoEmpresa : EmpresaAtual().AsFloat();
    const auto parametros = LeParametros(empresa);
    if (!parametros) {
        cadastro.MotivoRetorno = kSemParametros;
        return;
    }
    // This stands before the try block, so a database error here reaches the caller as an
    // exception, as one from LeParametros does.
    std::optional<std::string> guardada = RespostaGuardada(documento, uf);
    try {
        if (guardada) {
            cadastro.XML = *guardada;
        } else {
            // Only the request itself can go unanswered; what follows reads an answer.
            semResposta_ = true;
            // Only "N" selects the component; any other value, an empty one included, goes to the
            // manager. If the call throws, the line after it is skipped and `semResposta_` stays
            // true.
            cadastro.XML = parametros->mensageiro == "N" ? ConsultaComponente(*parametros, documento, uf)
                                                         : ConsultaGerenciador(*parametros, documento, uf);
            semResposta_ = false;
        }
        resposta_ = LeRespostaCadastro(cadastro.XML);
        // A stored answer is not written back, since that would renew its age and let it be served
        // beyond a day.
        if (!guardada && RespostaDoRegistro(resposta_) && Caracteres(cadastro.XML) <= kMaiorRespostaGuardada)
            GuardaResposta(documento, uf, cadastro.XML);
        if (resposta_.excecao) {
            cadastro.MotivoRetorno = resposta_.motivoExcecao;
            return;
        }
        if (!resposta_.legivel) {
            cadastro.MotivoRetorno = "A resposta da consulta de cadastro não é um XML legível";
            return;
        }
        cadastro.SituacaoRetorno = resposta_.cStat;
        cadastro.MotivoRetorno = resposta_.xMotivo;
        if (const SituacaoDoRegistro* situacao = SituacaoDe(resposta_.cStat);
            situacao && cadastro.MotivoRetorno.empty())
            cadastro.MotivoRetorno = situacao->texto;
        // Only the first block is put into the record here; with several registrations,
        // VerdictoDeVariosCadastros goes through `resposta_` itself. The block is copied before
        // the status is checked, so a failed look-up can still leave registration data in
        // `cadastro`.
        if (!resposta_.blocos.empty()) PreencheDoBloco(resposta_.blocos.front(), cadastro, false);
        if (resposta_.cStat.empty()) {
            cadastro.MotivoRetorno = "A resposta da consulta de cadastro não traz a situação (cStat)";
            return;
        }
        // A registration answer without its registration says nothing of the customer.
        const Sentido sentido = SentidoDe(resposta_.cStat);
        if ((sentido == Sentido::UmCadastro || sentido == Sentido::VariosCadastros) && resposta_.blocos.empty()) {
            cadastro.MotivoRetorno =
                "A resposta " + resposta_.cStat + " da consulta de cadastro não traz nenhum cadastro";
            return;
        }
        falhou_ = false;
    } catch (const std::exception& erro) {
        // The status may already have been filled in when a later step throws; clearing it keeps a
        // failure text from standing beside a valid status.
        cadastro.SituacaoRetorno.clear();
        cadastro.MotivoRetorno = MotivoDaFalha(erro);
    }
}

// Reads into a local record and moves the registration's fields to XMLCadastro only for a status
// that carries one, so a refused or failed look-up leaves just the reply, its status and its
// reason there.
int TF_SEFAZ::ConsultaCNPJ(const std::string& documento, const std::string& uf, double codigoEmpresa)
{
    Inicializa();
    _CodigoEmpresa = codigoEmpresa;
    _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    _Documento = documento;
    Progresso("Incializando variáveis de ambiente");
    Progresso("Manager eDoc Consultando Sefaz");
    TXMLCadastro lido;
    try {
        // The document is reduced to digits for the request and the stored answers, so both forms
        // of writing it find the same row; `_Documento` keeps the text as given.
        consultarContribuinte(ApenasDigitos(documento), uf, lido);
    } catch (const std::exception& erro) {
        falhou_ = true;
        XMLCadastro.MotivoRetorno = MotivoDaFalha(erro);
        Progresso(kFalhaEdoc);
        return kNaoConsultado;
    }
    XMLCadastro.XML = lido.XML;
    XMLCadastro.SituacaoRetorno = lido.SituacaoRetorno;
    XMLCadastro.MotivoRetorno = lido.MotivoRetorno;
    Progresso("Analisando retorno");
    Progresso("Retorno: " + XMLCadastro.SituacaoRetorno + " - " + XMLCadastro.MotivoRetorno);
    // Must come before the status is interpreted: a reply 111 without any block has failed, yet
    // its status alone would lead to a verdict of inactive.
    if (falhou_) return kNaoConsultado;
    switch (SentidoDe(XMLCadastro.SituacaoRetorno)) {
        case Sentido::UmCadastro:
            CopiaCadastro(lido, XMLCadastro);
            if (!XMLCadastro.CEP.empty()) XMLCadastro.CEP = CepComHifen(XMLCadastro.CEP);
            MostraCadastro();
            // Any situation other than "1", an empty one included, counts as inactive.
            return XMLCadastro.SituacaoCadastro == "1" ? kAtivo : kInativo;
        case Sentido::VariosCadastros:
            return VerdictoDeVariosCadastros();
        case Sentido::NaoContribuinte:
            return kSemCadastro;
        case Sentido::Recusada:
            return kNaoConsultado;
    }
    return kNaoConsultado;
}

// Several registrations of the document: the customer's own state registration, else the first
// active one, else the last.
int TF_SEFAZ::VerdictoDeVariosCadastros()
{
    // The loop ends at the first block that either matches this number or is active, whichever
    // comes first in the reply. With an inactive block 111 followed by an active 222, a customer
    // registered as 111 gets kInativo, and one with no number on file gets kAtivo from 222.
    const std::string inscricao = InscricaoDoCliente(_Documento);
    int verdicto = kInativo;
    for (const BlocoCadastro& bloco : resposta_.blocos) {
        TXMLCadastro doBloco;
        PreencheDoBloco(bloco, doBloco, true);
        if (!bloco.temEndereco) {
            // A block without an address takes over the one from the block before it, still held
            // in XMLCadastro. For the first block these fields are empty, since Inicializa cleared
            // them.
            doBloco.Endereco = XMLCadastro.Endereco;
            doBloco.Numero = XMLCadastro.Numero;
            doBloco.Bairro = XMLCadastro.Bairro;
            doBloco.Cidade = XMLCadastro.Cidade;
            doBloco.CEP = XMLCadastro.CEP;
        }
        CopiaCadastro(doBloco, XMLCadastro);
        if (bloco.temEndereco) MostraCadastro();
        verdicto = bloco.cSit == "1" ? kAtivo : kInativo;
        if ((!inscricao.empty() && ApenasDigitos(bloco.IE) == inscricao) || verdicto == kAtivo) break;
    }
    return verdicto;
}

// Shows XMLCadastro as it stands, so it has to be called after CopiaCadastro.
void TF_SEFAZ::MostraCadastro()
{
    L_nome->SetCaption(XMLCadastro.Nome);
    R_endereco1->SetCaption(XMLCadastro.Endereco + " " + XMLCadastro.Numero + " " + XMLCadastro.Bairro + " " +
                            XMLCadastro.Cidade + "-" + XMLCadastro.UF);
    L_cep->SetCaption(XMLCadastro.CEP);
}

int TF_SEFAZ::ConsultaNovoCNPJ(const std::string& documento, double codigoEmpresa)
{
    _CodigoEmpresa = codigoEmpresa;
    _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    _Documento = documento;
    ShowModal();
    return _Resultado;
}

void TF_SEFAZ::FormCreate(ui::Component*)
{
    // The full height is taken once, before the first show. FormShow subtracts the panel from this
    // value rather than from the current height, so showing the form repeatedly does not shrink it
    // further.
    v_Height = Height();
    _F_CEP = Application().CreateOwned<TF_CEP>();
}

void TF_SEFAZ::FormDestroy(ui::Component*)
{
    ui::FreeAndNil(_F_CEP);
}

void TF_SEFAZ::FormShow(ui::Component*)
{
    LTipoDocumento->SetCaption(NomeDocumento(_TipoDocumento));
    edDocumento->SetText(_Documento);
    Panel1->SetVisible(false);
    // The address panel stays hidden until there is a result: a form of 400 with a panel of 150
    // opens at 250 and returns to 400 after the look-up.
    SetHeight(v_Height - Panel1->Height());
}

void TF_SEFAZ::cmbUFKeyPress(ui::Component*, char32_t& Key)
{
    // Discards each typed character, so the state has to be picked from the list and cannot be
    // free text.
    Key = 0;
}

void TF_SEFAZ::cxButton1Click(ui::Component*)
{
    _Resultado = ConsultaCNPJ(_Documento, cmbUF->Text(), _CodigoEmpresa);
    // Without a postal code there is nothing to check; the verdict then stands and the panel opens
    // with the registry's address.
    if ((_Resultado == kAtivo || _Resultado == kInativo) && !XMLCadastro.CEP.empty()) {
        Progresso("Validando CEP...");
        switch (_F_CEP->Consulta(XMLCadastro.CEP)) {
            case TF_CEP::kNaoEncontrado:
                LProgresso->SetCaption("CEP não encontrado!");
                R_endereco2->SetCaption("CEP não encontrado!");
                // The postal service has no address to offer, so its option is disabled, but the
                // user can still confirm the registry's address: kCepNaoEncontrado opens the panel
                // below.
                R_endereco2->SetEnabled(false);
                _Resultado = kCepNaoEncontrado;
                break;
            case TF_CEP::kEncontrado: {
                const TDadosCEP& cep = _F_CEP->Dados;
                LProgresso->SetCaption("Escolha o endereço e clique em \"Confirmar\".");
                R_endereco2->SetCaption(cep.Endereco + " " + cep.Bairro + " " + cep.Municipio + "-" + cep.UF);
                R_endereco2->SetEnabled(true);
                _Resultado = kAtivo;
                break;
            }
            case TF_CEP::kFalha:
                LProgresso->SetCaption(
                    "Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente "
                    "consultar "
                    "novamente.");
                // This replaces the registry's verdict, so the branch below asks about a new
                // attempt instead of opening the address panel.
                _Resultado = kFalhaCep;
                break;
            default:
                break;
        }
    }
    if (_Resultado == kAtivo || _Resultado == kInativo || _Resultado == kCepNaoEncontrado) {
        SetHeight(v_Height);
        Panel1->SetVisible(true);
        b_confirmar->SetEnabled(true);
    } else if (_Resultado == kSemCadastro || _Resultado == 2 || _Resultado == kFalhaCep ||
               _Resultado == kNaoConsultado) {
        // "Yes" only returns the focus to the state box and leaves the dialog open for another
        // click; "No" closes it, with `_Resultado` still holding the verdict that the caller
        // receives.
        if (ui::MessageDlg("Deseja efetuar nova consulta?", ui::mtConfirmation, ui::mbYesNo) == ui::mrYes)
            cmbUF->SetFocus();
        else
            SetModalResult(ui::mrCancel);
    }
}

void TF_SEFAZ::b_confirmarClick(ui::Component*)
{
    if (R_endereco2->Checked()) {
        // `Dados` is read again from the postal-code form rather than from the caption. The number
        // and the postal code stay as the registry gave them, since only these four fields are
        // replaced.
        const TDadosCEP& cep = _F_CEP->Dados;
        XMLCadastro.Endereco = cep.Endereco;
        XMLCadastro.Bairro = cep.Bairro;
        XMLCadastro.Cidade = cep.Municipio;
        XMLCadastro.UF = cep.UF;
    }
    SetModalResult(ui::mrOk);
}

}  // namespace vorda::roteirizacao
