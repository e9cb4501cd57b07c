#pragma once
#include <string>

#include "roteirizacao/retorno/ImportacaoRotas.h"

namespace vorda::roteirizacao {

// The import of Roadnet's ';'-separated return file: one line per order, a change of the route
// key starts the next load. As with PathFind a run keeps everything or nothing.
class TF_ImportacaoRoadnetRotas : public TF_ImportacaoRotas {
public:
    explicit TF_ImportacaoRoadnetRotas(ui::Component* owner) : TF_ImportacaoRotas(owner) {}
    ~TF_ImportacaoRoadnetRotas() override;
    static void Publish(ui::Publisher& p);

    // The new return's id, 0 when orders were refused (nothing kept), -1 after an error. A file
    // that cannot be opened or read is an error of the caller's (it escapes).
    double processaRetorno(const std::string& caminho, int codigo_empresa);

protected:
    const char* ComparacaoPlaca() const override;

private:
    // The run's line loop over the file's bytes.
    Desfecho leRotas(std::string conteudo, const std::string& caminho, int codigo_empresa);
};

extern TF_ImportacaoRoadnetRotas* F_ImportacaoRoadnetRotas;

}  // namespace vorda::roteirizacao
