#pragma once
#include <cstdint>
#include <string>

#include "roteirizacao/retorno/ImportacaoRotas.h"

namespace vorda::roteirizacao {

// The import of PathFind's return file: every route (a header line and its order lines) becomes
// a load with its orders. A run keeps everything or nothing: one refused order, one malformed line
// or one failing statement rolls the whole run back, and the form then lists the refusals.
class TF_ImportacaoPathFindRotas : public TF_ImportacaoRotas {
public:
    explicit TF_ImportacaoPathFindRotas(ui::Component* owner) : TF_ImportacaoRotas(owner) {}
    ~TF_ImportacaoPathFindRotas() override;
    static void Publish(ui::Publisher& p);

    ui::QueryComponent* Q_VerificaLancamento = nullptr;

    // Imports the file for the company: the new return's id when every order was accepted, 0 when
    // some were refused (nothing kept, the list holds why), -1 after an error. The second reads
    // the file that also carries each order's trip-monitoring route.
    double processaRetorno(const std::string& caminho, int codigo_empresa);
    double processaRetorno14_6(const std::string& caminho, int codigo_empresa);

    // Posts the route's toll as the trip expense of the load in the fleet module; each problem
    // becomes a refusal of the run (`inconsistencias` grows).
    void lancarDespesaViagem(const std::string& placa, int& inconsistencias, double dataFinal, double dataViagem,
                             double valorPedagio, double entregas, double kmFinal, double kmInicial, int empresa,
                             std::int64_t veiculo, double romaneio);

protected:
    const char* ComparacaoPlaca() const override;

private:
    double importa(const std::string& caminho, int empresa, bool comRotas);
    // The run's reading of the file and its line loop.
    Desfecho leRotas(const std::string& caminho, int empresa, bool comRotas);
    void recusaDespesa(double romaneio, const std::string& texto, int empresa, const std::string& placa,
                       int& inconsistencias);
};

extern TF_ImportacaoPathFindRotas* F_ImportacaoPathFindRotas;

}  // namespace vorda::roteirizacao
