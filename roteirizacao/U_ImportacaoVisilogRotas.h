#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "roteirizacao/retorno/ImportacaoRotas.h"
#include "roteirizacao/retorno/RotasVisilog.h"

namespace vorda::roteirizacao {

// The import of the active routes that Visilog's route service answers. Unlike the file imports it
// keeps what passed: refused orders and routes are written to the table of refusals and listed,
// everything else is committed.
class TF_ImportacaoVisilogRotas : public TF_ImportacaoRotas {
public:
    explicit TF_ImportacaoVisilogRotas(ui::Component* owner) : TF_ImportacaoRotas(owner) {}
    ~TF_ImportacaoVisilogRotas() override;
    static void Publish(ui::Publisher& p);

    // The routes of the reply into loads of `empresa` (the company chosen on the route-planning
    // form). The new return's id when nothing was refused; 0 when something was (what passed is
    // kept, the list is ready); -1 after an error, the reply that is not JSON included (nothing kept).
    double processaRetorno(const std::string& arquivoJSon, int empresa);

protected:
    const char* ComparacaoPlaca() const override;
    void registraInconsistencia(double romaneio, double pedido, const std::string& descricao, double codigo_empresa,
                                const std::string& placa) override;

private:
    // The run's line loop over the routes of the reply.
    Desfecho leRotas(const std::string& arquivoJSon, int empresa);
    // The carrier of the vehicle's owner; Null when none.
    db::Variant transportadoraDoVeiculo(std::int64_t veiculo);
};

extern TF_ImportacaoVisilogRotas* F_ImportacaoVisilogRotas;

}  // namespace vorda::roteirizacao
