/*
 * Turns the return file into loads and assigns the accepted orders to them. processaRetorno reads
 * the bytes before the run starts, and leRotas then decodes them, inserts the return and goes
 * through the lines once. The load number and vehicle found at a change of route key serve the
 * following lines until the key changes again. Refused orders are counted and skipped, so the
 * remaining lines are still checked.
 */
#include "roteirizacao/U_ImportacaoRoadnetRotas.h"

#include <filesystem>
#include <optional>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/db/Query.h"
#include "platform/text/RecordReader.h"
#include "roteirizacao/Formularios.h"
#include "roteirizacao/retorno/LayoutsRetornoRoadnet.h"

namespace vorda::roteirizacao {

using namespace frame_roteirizacao;

TF_ImportacaoRoadnetRotas* F_ImportacaoRoadnetRotas = nullptr;

namespace {

constexpr const char* kSemPedidosImportacaoRoadnetRotas = "O arquivo selecionado não traz nenhum pedido.";

}  // namespace

TF_ImportacaoRoadnetRotas::~TF_ImportacaoRoadnetRotas()
{
    // A newer form may have taken over the global pointer, and then it must stay.
    if (F_ImportacaoRoadnetRotas == this) F_ImportacaoRoadnetRotas = nullptr;
}

void TF_ImportacaoRoadnetRotas::Publish(ui::Publisher& p)
{
    TF_ImportacaoRotas::Publish(p);
    p.Resource(Formulario("U_ImportacaoRoadnetRotas.form"));
}

const char* TF_ImportacaoRoadnetRotas::ComparacaoPlaca() const
{
    // Removes hyphens and spaces on both sides, so "ABC-1234", "ABC 1234" and "ABC1234" all match.
    // The surrounding statement supplies the alias E and :placa.
    return "REPLACE(REPLACE(TRIM(E.NUMERO_PLACA),'-', ''),' ','') = REPLACE(REPLACE(TRIM(:placa),'-', ''),' ','')";
}

double TF_ImportacaoRoadnetRotas::processaRetorno(const std::string& caminho, int codigo_empresa)
{
    // The file is read whole first: one that cannot be read changes nothing and is reported by
    // the caller's error dialog.
    std::string conteudo = text::ReadRecordFile(caminho);
    // The callback gives the content away by move, so it can do its work only once.
    return executaCorrida({{kChaveInconsistencias, kChaveRomaneios}, true},
                          [&] { return leRotas(std::move(conteudo), caminho, codigo_empresa); });
}

TF_ImportacaoRotas::Desfecho TF_ImportacaoRoadnetRotas::leRotas(std::string conteudo, const std::string& caminho,
                                                                int codigo_empresa)
{
    const std::vector<std::string> linhas = text::DecodeRecordLines(conteudo);
    if (linhas.empty()) recusaArquivo(kSemPedidosImportacaoRoadnetRotas);
    std::string frete = fretePadrao(codigo_empresa);
    if (frete.empty()) frete = "0";
    const double retorno =
        insereRetorno(codigo_empresa, std::filesystem::path(caminho).filename().string(), kRetornoRoadnet);
    const std::string usuario = rotinas.UsuarioAtual();
    int inconsistencias = 0;
    double romaneio = 0;
    std::int64_t veiculo = 0;
    // A first line starts a load whatever its route key, 0 included.
    std::optional<double> rotaAnterior;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const LinhaRoadnet linha = LeLinhaRoadnet(linhas[i], i + 1);
        const std::string& placa = linha.placa;
        const double distancia = linha.distancia, ordem = linha.ordem, pedido = linha.pedido, rota = linha.rota;
        // Only neighbouring lines are compared: keys 5, 5, 7, 5 give three loads, the last 5
        // opening a new one.
        if (!rotaAnterior || *rotaAnterior != rota) {
            rotinas.LimpaClausulaIn(kChavePedidosRota);
            romaneio = rotinas.ProximoSequencial("VORDA_VEN.SQ_ROMANEIO");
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
            // Without a usable vehicle the load is inserted with null, and its orders are refused
            // below.
            carga.veiculo = veiculo > 0 ? db::Variant::Int64(veiculo) : db::Variant::Null();
            insereRomaneio(carga);
            rotinas.InsereClausulaIn(kChaveRomaneios, db::Variant::Double(romaneio));
        }
        // Set before the refusal check, whose continue would otherwise skip it and make the next
        // line of the same route open another load.
        rotaAnterior = rota;
        // The order check runs first, so an order's own problems are looked for even when the
        // vehicle is missing.
        if (pedidoRecusado(romaneio, pedido, codigo_empresa, placa) || veiculo < 1) {
            ++inconsistencias;
            continue;
        }
        inserePedidoRetorno(retorno, codigo_empresa, placa, ordem, pedido);
        rotinas.InsereClausulaIn(kChavePedidosRota, db::Variant::Double(pedido));
        // Has to come before the update, which replaces the order's load number and both sequence
        // fields.
        guardaValoresAnteriores(pedido);
        // The file's single position fills both the loading and the delivery order.
        executa(
            "UPDATE VORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO = :ORDEM, "
            "ORDEM_ENTREGA = :ORDEM, USUARIO_INCLUSAO_ROMANEIO = :USUARIO, DATA_INCLUSAO_ROMANEIO = SYSDATE "
            "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
            {{"SEQUENCIAL_ROMANEIO", db::Variant::Double(romaneio)},
             {"ORDEM", db::Variant::Double(ordem)},
             {"USUARIO", db::Variant::String(usuario)},
             {"SEQUENCIAL_PEDIDO", db::Variant::Double(pedido)}});
    }
    return {retorno, inconsistencias, nullptr, std::move(conteudo)};
}

}  // namespace vorda::roteirizacao
