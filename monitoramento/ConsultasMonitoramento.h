#pragma once
#include <string_view>

// The statements of the monitoring window: its queries (by component name) and the writes of its
// operations. Every value is a named parameter; none is ever pasted into the text.
namespace vorda::monitoramento::consultas {

struct ConsultaDaJanela {
    std::string_view componente;
    std::string_view sql;
};

// The SQL of each query component of the window, set when it is created.
extern const ConsultaDaJanela kConsultasDaJanela[];
extern const std::size_t kTotalConsultasDaJanela;
// Those of the ApisulLog actions.
extern const ConsultaDaJanela kConsultasApisul[];
extern const std::size_t kTotalConsultasApisul;

// The order list of a dispatch: the orders under key 1 of VORDA.CLAUSULA_IN.
extern const std::string_view kPedidosSelecionados;

extern const std::string_view kGravaToken;
extern const std::string_view kInsereLog;
extern const std::string_view kCarimbaRecurso;

extern const std::string_view kAtualizaPedidoIntegracao;
extern const std::string_view kInserePedidoIntegracao;
extern const std::string_view kIdProduto;

extern const std::string_view kVeiculoAtivoDaPlaca;
extern const std::string_view kInsereInconsistencia;
extern const std::string_view kInsereRetorno;
extern const std::string_view kInsereRomaneio;
extern const std::string_view kPedidoDaEmpresa;
extern const std::string_view kPedidoVinculado;
extern const std::string_view kPedidoCancelado;
extern const std::string_view kInsereRetornoPedido;
extern const std::string_view kVinculaPedido;
extern const std::string_view kRotaDoRomaneio;

}  // namespace vorda::monitoramento::consultas
