/*
 * Turns the JSON reply of the Visilog route service into loads (ROMANEIO rows) of one company and
 * ties the accepted orders to them. processaRetorno hands leRotas to the base class's
 * executaCorrida, and leRotas leans on inherited steps for inserting rows, running statements and
 * refusing orders. This class changes two of those steps: how a plate is compared and how a
 * refusal is recorded. A refusal does not stop the loop; it is counted, and the next order or
 * route goes on under the same return id.
 */
#include "roteirizacao/U_ImportacaoVisilogRotas.h"

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/db/Query.h"
#include "roteirizacao/Formularios.h"

namespace vorda::roteirizacao {

using namespace frame_roteirizacao;

TF_ImportacaoVisilogRotas* F_ImportacaoVisilogRotas = nullptr;

namespace {

db::Variant V(double v)
{
    return db::Variant::Double(v);
}

}  // namespace

TF_ImportacaoVisilogRotas::~TF_ImportacaoVisilogRotas()
{
    // The global is cleared only while it still points at this instance, so destroying an older
    // form does not drop the pointer to a newer one.
    if (F_ImportacaoVisilogRotas == this) F_ImportacaoVisilogRotas = nullptr;
}

void TF_ImportacaoVisilogRotas::Publish(ui::Publisher& p)
{
    TF_ImportacaoRotas::Publish(p);
    p.Resource(Formulario("U_ImportacaoVisilogRotas.form"));
}

const char* TF_ImportacaoVisilogRotas::ComparacaoPlaca() const
{
    // Dashes and blanks are removed on both sides, so "ABC-1234" matches "ABC 1234"; letter case
    // is left alone. A query that embeds this text must name the vehicle table E and bind :placa.
    return "REPLACE( REPLACE(E.NUMERO_PLACA,'-', ''), ' ', '') =  REPLACE( REPLACE(:placa,'-', ''), ' ' , '')";
}

db::Variant TF_ImportacaoVisilogRotas::transportadoraDoVeiculo(std::int64_t veiculo)
{
    // The vehicle leads to its owner, the owner to the entity with the same CPF/CNPJ, and that
    // entity to its carrier.
    db::Query& q = abre(
        "select SEQUENCIAL_TRANSPORTADORA from vorda_ven.transportadora t "
        "join vorda_ven.entidade e on e.id_entidade = t.id_entidade "
        "join vorda_fro.proprietario p on p.cnpj_cpf = e.cpf_cnpj "
        "join vorda_fro.equipamento eq on eq.codigo_proprietario = p.codigo_proprietario "
        "where eq.codigo_equipamento = :codigo_equipamento",
        {{"codigo_equipamento", db::Variant::Int64(veiculo)}});
    return q.IsEmpty() ? db::Variant::Null() : q.FieldByName("SEQUENCIAL_TRANSPORTADORA").Value();
}

void TF_ImportacaoVisilogRotas::registraInconsistencia(double romaneio, double pedido, const std::string& descricao,
                                                       double codigo_empresa, const std::string& placa)
{
    // The id is drawn first because it is used twice: as the key of the new row and in the clause
    // gathered under kChaveInconsistencias. The return id is not a parameter; it is taken from the
    // current run.
    const double id = rotinas.ProximoSequencial("VORDA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON");
    executa(
        "INSERT INTO VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS (ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO, "
        "SEQUENCIAL_PEDIDO, DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO, PLACA, "
        "ID_RETORNO_ROTEIRIZADOR) VALUES (:ID, :ROMANEIO, :PEDIDO, :DESCRICAO, :EMPRESA, :DATA, :PLACA, :RETORNO)",
        {{"ID", V(id)},
         {"ROMANEIO", V(romaneio)},
         {"PEDIDO", V(pedido)},
         {"DESCRICAO", db::Variant::String(descricao)},
         {"EMPRESA", V(codigo_empresa)},
         {"DATA", db::Variant::DateTime(rotinas.DataServidor())},
         {"PLACA", db::Variant::String(placa)},
         {"RETORNO", V(retornoDaCorrida())}});
    rotinas.InsereClausulaIn(kChaveInconsistencias, V(id));
}

double TF_ImportacaoVisilogRotas::processaRetorno(const std::string& arquivoJSon, int empresa)
{
    return executaCorrida({{kChaveInconsistencias}, false}, [&] { return leRotas(arquivoJSon, empresa); });
}

TF_ImportacaoRotas::Desfecho TF_ImportacaoVisilogRotas::leRotas(const std::string& arquivoJSon, int empresa)
{
    // The reply is parsed before the return row is inserted, so a reply that fails to parse ends
    // the run before this method has inserted a return.
    const std::vector<RotaVisilog> rotas = LeRotasVisilog(arquivoJSon);
    const std::string frete = fretePadrao(empresa);
    const double retorno = insereRetorno(empresa, "WSVisilog.txt", kRetornoVisilog);
    const std::string usuario = rotinas.UsuarioAtual();
    int inconsistencias = 0;
    for (const RotaVisilog& rota : rotas) {
        // Drawn before the plate is checked, because the refusal of a route without a plate also
        // needs a load number to refer to, although no load is inserted for it.
        const double romaneio = rotinas.ProximoSequencial("VORDA_VEN.SQ_ROMANEIO");
        if (rota.placa.empty()) {
            registraInconsistencia(romaneio, 0, "Placa não Cadastrada para a Rota: " + rota.codigoRota, empresa, "");
            ++inconsistencias;
            continue;
        }
        // A plate that is not registered is recorded against the load, which still takes the
        // route's orders without a vehicle: the orders are imported, so it refuses none of them.
        const std::int64_t veiculo = codigoVeiculo(romaneio, empresa, rota.placa);
        RomaneioImportado carga;
        carga.sequencial = romaneio;
        carga.retorno = retorno;
        carga.empresa = empresa;
        carga.tipoTransporte = "TE";
        carga.modalidadeFrete = frete;
        carga.kmFinal = V(0);
        carga.veiculo = db::Variant::Int64(veiculo);
        carga.placa = db::Variant::String(rota.placa);
        // Only a positive code stands for a registered vehicle; otherwise the load gets no
        // carrier.
        carga.transportadora = veiculo > 0 ? transportadoraDoVeiculo(veiculo) : db::Variant::Null();
        insereRomaneio(carga);
        int vinculados = 0;
        const double total = static_cast<double>(rota.pedidos.size());
        for (const PedidoVisilog& pedido : rota.pedidos) {
            // The order is reversed: with 5 orders, sequence 1 gets 5 and sequence 5 gets 1. The
            // total includes refused orders, so a refusal leaves a gap and the other numbers do
            // not shift.
            const double ordem = total - pedido.sequencia + 1;
            if (pedidoRecusado(romaneio, pedido.documento, empresa, rota.placa)) {
                ++inconsistencias;
                continue;
            }
            inserePedidoRetorno(retorno, empresa, rota.placa, ordem, pedido.documento,
                                db::Variant::String(pedido.rota));
            // Must come before the UPDATE, which overwrites the order's load and loading order.
            guardaValoresAnteriores(pedido.documento);
            executa(
                "UPDATE VORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, "
                "USUARIO_INCLUSAO_ROMANEIO = :USUARIO, DATA_INCLUSAO_ROMANEIO = SYSDATE, ORDEM_CARREGAMENTO = "
                ":ORDEM "
                "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                {{"SEQUENCIAL_ROMANEIO", V(romaneio)},
                 {"USUARIO", db::Variant::String(usuario)},
                 {"ORDEM", V(ordem)},
                 {"SEQUENCIAL_PEDIDO", V(pedido.documento)}});
            ++vinculados;
        }
        // The load is inserted before its orders are examined, so one that ends with no order,
        // through refusals or an empty route, is taken out again here.
        if (vinculados == 0)
            executa("DELETE FROM VORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
                    {{"SEQUENCIAL_ROMANEIO", V(romaneio)}});
    }
    return {retorno, inconsistencias, nullptr, {}};
}

}  // namespace vorda::roteirizacao
