#include "roteirizacao/U_ImportacaoRoadnetRotas.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Rotinas.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/text/DateTime.h"
#include "platform/text/RecordReader.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "roteirizacao/ConsultasRemessa.h"
#include "roteirizacao/Formularios.h"

namespace vorda::roteirizacao {

using namespace frame_roteirizacao;

TF_ImportacaoRoadnetRotas* F_ImportacaoRoadnetRotas = nullptr;

namespace {

text::Field Campo(const char* nome) { return {nome, 0, U' ', text::Align::Left, {}, {}, true}; }

// One order of a route per line; fields after the sixth are ignored.
const text::RecordLayout& LinhaRetornoRoadnet()
{
    static const text::RecordLayout layout{Campo("PLACA"), Campo("DISTANCIA"), Campo("ORDEM_CARREGAMENTO"),
                                           Campo("DATA"), Campo("SEQUENCIAL_PEDIDO"), Campo("ROTA")};
    return layout;
}

// The date field, year-month-day: refused when it is not a calendar date (its value is not kept).
void ValidaData(const text::Record& linha)
{
    const std::string& data = linha.Text("DATA");
    int partes[3] = {0, 0, 0};
    std::size_t inicio = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t fim = i < 2 ? data.find('-', inicio) : data.size();
        const std::string parte = fim == std::string::npos ? std::string() : data.substr(inicio, fim - inicio);
        if (parte.empty() || parte.size() > 4 || parte.find_first_not_of("0123456789") != std::string::npos)
            throw text::RecordError(linha.Line(), "DATA", "\"" + data + "\" não é uma data");
        partes[i] = std::stoi(parte);
        inicio = fim + 1;
    }
    if (!text::IsValidDate(partes[0], partes[1], partes[2]))
        throw text::RecordError(linha.Line(), "DATA", "\"" + data + "\" não é uma data");
}

// The route's distance, which may have a decimal comma.
double DistanciaDaLinha(const text::Record& linha)
{
    const std::string texto = TrocarCaractere(linha.Text("DISTANCIA"), U',', U'.');
    double valor = 0;
    const char* fim = texto.data() + texto.size();
    const auto [ate, erro] = std::from_chars(texto.data(), fim, valor, std::chars_format::fixed);
    if (texto.empty() || erro != std::errc{} || ate != fim)
        throw text::RecordError(linha.Line(), "DISTANCIA", "\"" + linha.Text("DISTANCIA") + "\" não é um número");
    return valor;
}

void Executa(const std::string& sql, std::initializer_list<std::pair<const char*, db::Variant>> valores)
{
    db::Query q;
    consultas::Define(q, sql);
    for (const auto& [nome, valor] : valores) q.ParamByName(nome).SetValue(valor);
    q.ExecSQL();
}

}  // namespace

TF_ImportacaoRoadnetRotas::~TF_ImportacaoRoadnetRotas()
{
    if (F_ImportacaoRoadnetRotas == this) F_ImportacaoRoadnetRotas = nullptr;
}

void TF_ImportacaoRoadnetRotas::Publish(ui::Publisher& p)
{
    TF_ImportacaoRotas::Publish(p);
    p.Resource(Formulario("U_ImportacaoRoadnetRotas.form"));
}

const char* TF_ImportacaoRoadnetRotas::ComparacaoPlaca() const
{
    return "REPLACE(REPLACE(TRIM(E.NUMERO_PLACA),'-', ''),' ','') = REPLACE(REPLACE(TRIM(:placa),'-', ''),' ','')";
}

double TF_ImportacaoRoadnetRotas::processaRetorno(const std::string& caminho, int codigo_empresa)
{
    // The file is read whole first: one that cannot be read changes nothing and is reported by
    // the caller's error dialog.
    const std::string conteudo = text::ReadCp1252File(caminho);
    const text::RecordReader leitor = text::RecordReader::Delimited(LinhaRetornoRoadnet(), ';');
    abreInconsistencias();
    try {
        db::Transaction transacao = db::Transaction::BeginOrTakeOver(BancoDaBiblioteca().Handle());
        LimpaClausulaIn(kChaveInconsistencias);
        LimpaClausulaIn(kChaveRomaneios);
        const std::vector<std::string> linhas = text::SplitRecordLines(conteudo);
        std::string frete = fretePadrao(codigo_empresa);
        if (frete.empty()) frete = "0";
        const double retorno = insereRetorno(codigo_empresa, std::filesystem::path(caminho).filename().string());
        int inconsistencias = 0;
        double romaneio = 0;
        int veiculo = 0;
        // A first line starts a load whatever its route key, 0 included.
        std::optional<double> rotaAnterior;
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            const text::Record linha = leitor.Read(linhas[i], i + 1);
            const std::string placa = linha.Text("PLACA");
            const double distancia = DistanciaDaLinha(linha);
            const double ordem = linha.Number("ORDEM_CARREGAMENTO");
            ValidaData(linha);
            const double pedido = linha.Number("SEQUENCIAL_PEDIDO");
            const double rota = linha.Number("ROTA");
            if (!rotaAnterior || *rotaAnterior != rota) {
                LimpaClausulaIn(kChavePedidosRota);
                romaneio = ProximoSequencial("VORDA_VEN.SQ_ROMANEIO");
                veiculo = codigoVeiculo(romaneio, codigo_empresa, placa);
                RomaneioImportado carga;
                carga.sequencial = romaneio;
                carga.retorno = retorno;
                carga.empresa = codigo_empresa;
                carga.tipoTransporte = "PR";
                carga.frete = db::Variant::String("E");
                carga.modalidadeFrete = frete;
                carga.kmFinal = carga.kmTotal = db::Variant::Double(distancia);
                carga.valorPedagio = db::Variant::Double(0);
                carga.veiculo = veiculo > 0 ? db::Variant::Integer(veiculo) : db::Variant::Null();
                insereRomaneio(carga);
                InsereClausulaIn(kChaveRomaneios, db::Variant::Double(romaneio));
            }
            rotaAnterior = rota;
            if (pedidoNaoEhEmpresaCorrente(romaneio, pedido, codigo_empresa, placa) ||
                pedidoTemRomaneio(romaneio, pedido, codigo_empresa, placa) ||
                pedidoCancelado(romaneio, pedido, codigo_empresa, placa) || veiculo < 1) {
                ++inconsistencias;
                continue;
            }
            inserePedidoRetorno(retorno, codigo_empresa, placa, ordem, pedido);
            InsereClausulaIn(kChavePedidosRota, db::Variant::Double(pedido));
            Executa("UPDATE VORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO = :ORDEM, "
                    "ORDEM_ENTREGA = :ORDEM, USUARIO_INCLUSAO_ROMANEIO = :USUARIO, DATA_INCLUSAO_ROMANEIO = :DATA "
                    "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                    {{"SEQUENCIAL_ROMANEIO", db::Variant::Double(romaneio)},
                     {"ORDEM", db::Variant::Double(ordem)},
                     {"USUARIO", db::Variant::String(UsuarioAtual())},
                     {"DATA", db::Variant::DateTime(DataServidor())},
                     {"SEQUENCIAL_PEDIDO", db::Variant::Double(pedido)}});
        }
        if (inconsistencias > 0) {
            transacao.Rollback();
            ui::MessageDlg(kPedidosNaoImportados, ui::mtError, ui::mbOK);
            return 0;
        }
        Executa("UPDATE VORDA_VEN.RETORNO_ROTEIRIZADOR SET ARQUIVO = :ARQUIVO "
                "WHERE ID_RETORNO_ROTEIRIZADOR = :ID_RETORNO_ROTEIRIZADOR",
                {{"ARQUIVO", db::Variant::String(conteudo)}, {"ID_RETORNO_ROTEIRIZADOR", db::Variant::Double(retorno)}});
        AjustaOrdemPedidos();
        transacao.Commit();
        ui::MessageDlg(kImportadoComSucesso, ui::mtInformation, ui::mbOK);
        return retorno;
    } catch (const std::exception& erro) {
        mensagemErro(erro);
        return -1;
    }
}

}  // namespace vorda::roteirizacao
