#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame_roteirizacao/C_Form5.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/db/Variant.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"

// What the three route imports (PathFind, Roadnet, Visilog) share: the list of refused orders,
// the order checks, the vehicle of a plate, and the rows an import writes (the return, its loads
// and the orders accepted into them). Each import is a form of its own that derives from this one
// and reads its own input; the form shows only the list of refusals. A run sends the same few
// statements for every route and order: each is prepared once per run and run again with new
// values.
namespace vorda::roteirizacao {

// The columns of a load that differ between the imports; the rest are the same for all.
struct RomaneioImportado {
    double sequencial = 0;
    double retorno = 0;  // the return whose import created it
    int empresa = 0;
    std::string tipoTransporte;   // "PR" for the file imports, "TE" for Visilog
    db::Variant frete;            // "E", or Null where the import leaves it
    std::string modalidadeFrete;  // CODIGO_MODALIDADE_FRETE
    db::Variant kmFinal, kmTotal, valorPedagio, veiculo, placa, transportadora;
};

// The import that made a return, as its row records it, and the columns of an accepted order that
// its run writes (the re-sequencing of a clean file import included): their earlier values are
// kept with the return, so that its undo gives back exactly those.
struct OrigemRetorno {
    const char* layout;
    const char* variante;  // nullptr: the layout has one
    std::span<const char* const> colunas;
};
extern const OrigemRetorno kRetornoPathFind, kRetornoPathFindRotas, kRetornoRoadnet, kRetornoVisilog;

// A registration whose coordinates (LATITUDE, LONGITUDE) an import writes: its table and key.
struct CadastroComCoordenadas {
    const char* tabela;
    const char* chave;
};
inline constexpr CadastroComCoordenadas kLocalEntregaComCoordenadas{"VORDA_FIN.LOCAL_ENTREGA",
                                                                    "SEQUENCIAL_LOCAL_ENTREGA"};
inline constexpr CadastroComCoordenadas kClienteComCoordenadas{"VORDA_FIN.CLIENTE", "CODIGO_CLIENTE"};

class TF_ImportacaoRotas : public frame_roteirizacao::TF_Single_Form5 {
public:
    explicit TF_ImportacaoRotas(ui::Component* owner) : TF_Single_Form5(owner) {}
    static void Publish(ui::Publisher& p);

    ui::QueryComponent* qryInconsistencias = nullptr;
    ui::GridControl* cxGridPendentes = nullptr;
    ui::SpeedButton* btnExportarExcel = nullptr;

    // The company's toll expense type, set by the opener; 0 posts no toll.
    db::Variant idTipoDespesaPedagio = db::Variant::Integer(0);
    // The company's export folder, set by the opener: where the export of the refusals starts
    // (the user's home when empty).
    std::string pastaExportacao;

    void FormCreate(ui::Component* Sender);
    void btnExportarExcelClick(ui::Component* Sender);

    // The active vehicle of a plate; 0, with "Veículo não cadastrado." recorded for the load,
    // when none has it.
    std::int64_t codigoVeiculo(double romaneio, double codigo_empresa, const std::string& placa);
    // The order checks in their order (another company's order, an order already in a load, a
    // cancelled or rejected one), on one read of the order: true when the order is refused (the
    // refusal is then recorded).
    bool pedidoRecusado(double romaneio, double pedido, double codigo_empresa, const std::string& placa);
    // What the checks read of an order of the company (nothing when it is not the company's).
    struct PedidoLido {
        bool daEmpresa = false;
        std::string romaneio;  // its load; empty when in none
        std::string situacao;
    };
    bool pedidoNaoEhEmpresaCorrente(const PedidoLido& lido, double romaneio, double pedido, double codigo_empresa,
                                    const std::string& placa);
    bool pedidoTemRomaneio(const PedidoLido& lido, double romaneio, double pedido, double codigo_empresa,
                           const std::string& placa);
    bool pedidoCancelado(const PedidoLido& lido, double romaneio, double pedido, double codigo_empresa,
                         const std::string& placa);
    // Deletes the order's refusals of earlier imports.
    void limpaInconsistenciaPedido(double romaneio, double pedido);
    // Has the host derive the loading and delivery order of the orders of every load of the run.
    void AjustaOrdemPedidos();

    // The refusals listed (for the tests and the opener): order, plate and text of each row.
    struct Inconsistencia {
        double pedido;
        std::string placa, descricao;
    };
    std::vector<Inconsistencia> Inconsistencias() const;

protected:
    // A statement's parameters by name, with their values.
    using Valores = std::initializer_list<std::pair<const char*, db::Variant>>;
    // Runs a statement of the run / opens it; either gives its query (a query of the run, valid
    // until it is asked for again), whose rows or count of changed rows the caller may read.
    db::Query& executa(std::string_view sql, Valores valores);
    db::Query& abre(std::string_view sql, Valores valores);
    // Runs a write that the run sends for every order: a plain statement, its values given in the
    // order of its parameters.
    void executaPorPedido(std::string_view sql, Valores valores);

    // The statements of the current run; freed when it ends.
    frame_roteirizacao::RotinasPreparadas rotinas;

    // What an import's line loop gives back to its run.
    struct Desfecho {
        double retorno = 0;       // the return row
        int inconsistencias = 0;  // refused orders and routes
        // A refusal told by its own message instead of the list (the run then fails).
        const char* recusaPropria = nullptr;
        std::string arquivo;  // the bytes of the file read, kept with a clean run
    };
    // How a run ends. A file import keeps all or nothing: a refusal rolls the run back, and a clean
    // run keeps the file and has its loads re-sequenced. Visilog keeps what passed.
    struct Regras {
        std::initializer_list<int> chaves;  // the work keys of VORDA.CLAUSULA_IN cleared first
        bool tudoOuNada;
    };
    // One run of an import: its statements prepared for the run, one transaction, the work keys
    // cleared, the list emptied; then `importa` (the import's own reading and line loop); then the
    // end by the rules and its message. The new return's id, 0 after refusals, -1 after an error
    // (told the user) or an abort.
    double executaCorrida(const Regras& regras, const std::function<Desfecho()>& importa);
    // Refuses the file as a whole ("Não foi possível importar o arquivo!" and why) and aborts the run.
    [[noreturn]] static void recusaArquivo(const char* motivo);

    // How a plate of the file is compared with the registered ones (a piece of SQL about
    // E.NUMERO_PLACA and :placa, fixed by each import).
    virtual const char* ComparacaoPlaca() const = 0;
    // Records a refusal: in the list only (the file imports, whose run is then rolled back) or
    // also in the table (Visilog, which keeps what passed). Its id goes under key 1.
    virtual void registraInconsistencia(double romaneio, double pedido, const std::string& descricao,
                                        double codigo_empresa, const std::string& placa);

    // The list emptied for a new run (key 1 must be cleared first).
    void abreInconsistencias();
    // The return row of the run, with the import that makes it; returns its id.
    double insereRetorno(int empresa, const std::string& nomeArquivo, const OrigemRetorno& origem);
    // Keeps, with the run's return, what the columns the run writes into the order held before.
    // Called for an accepted order before it is linked.
    void guardaValoresAnteriores(double pedido);
    // Writes the coordinates into the registration's row `chave`, keeping with the run's return what
    // the row held before the run first wrote them and what it holds now, which its undo gives back.
    void gravaCoordenadas(const CadastroComCoordenadas& cadastro, double chave, const db::Variant& latitude,
                          const db::Variant& longitude);
    // The return of the current run (0 before its row is inserted).
    double retornoDaCorrida() const { return retornoDaCorrida_; }
    void insereRomaneio(const RomaneioImportado& romaneio);
    void inserePedidoRetorno(double retorno, int empresa, const std::string& placa, double ordem, double pedido,
                             const db::Variant& rotaVisilog = db::Variant::Null());
    // The company's default freight modality as text (empty when it has none).
    std::string fretePadrao(int empresa);

    // Appends a row to the list in memory and puts its id under key 1.
    void listaInconsistencia(double id, double romaneio, double pedido, const std::string& descricao,
                             double codigo_empresa, const std::string& placa);

private:
    // Marks a run: its statements are freed and its vehicles forgotten when it ends, however it
    // ends.
    struct CorridaPreparada {
        explicit CorridaPreparada(TF_ImportacaoRotas& f) : form(f) { form.iniciaCorrida(true); }
        ~CorridaPreparada() { form.iniciaCorrida(false); }
        CorridaPreparada(const CorridaPreparada&) = delete;
        CorridaPreparada& operator=(const CorridaPreparada&) = delete;
        TF_ImportacaoRotas& form;
    };
    void iniciaCorrida(bool emCorrida);
    // The vehicles of the plates looked up in the current run (0: none); the vehicles do not
    // change while a run lasts, so each plate is asked for once.
    std::unordered_map<std::string, std::int64_t> veiculosDaCorrida_;
    bool emCorrida_ = false;
    double retornoDaCorrida_ = 0;
    const OrigemRetorno* origemDaCorrida_ = nullptr;
    std::string guardaAnteriores_;  // the statement that keeps the earlier values of the run's columns

    PedidoLido lePedido(double pedido, double empresa);
    // Keeps the return file's bytes, as they stand, with the return row.
    void guardaArquivo(double retorno, const std::string& bytes);
    void mensagemErro(const std::exception& erro) const;
    bool recusa(double romaneio, double pedido, double codigo_empresa, const std::string& placa,
                const std::string& descricao);
};

// Texts shared by the imports.
inline constexpr const char* kImportadoComSucesso = "Arquivo importado com sucesso!";
inline constexpr const char* kPedidosNaoImportados =
    "Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.";
inline constexpr const char* kFalhaImportacao = "Não foi possível importar o arquivo. Ocorreu o seguinte erro: ";

// The loads of a run under key 2 of VORDA.CLAUSULA_IN, and the orders of the current route under key 3.
inline constexpr int kChaveInconsistencias = 1;
inline constexpr int kChaveRomaneios = 2;
inline constexpr int kChavePedidosRota = 3;

}  // namespace vorda::roteirizacao
