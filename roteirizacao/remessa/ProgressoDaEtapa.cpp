#include "roteirizacao/remessa/ProgressoDaEtapa.h"

#include <algorithm>
#include <cstdint>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/db/WorkProgress.h"

namespace vorda::roteirizacao {

void ContextoDaEtapa::Legenda(const std::string& texto)
{
    if (exibicao_) exibicao_->Legenda(texto);
}

void ContextoDaEtapa::Maximo(int maximo)
{
    maximo_ = maximo;
    centesimoMostrado_ = -1;
    if (!exibicao_) return;
    // A new measure: the bar starts again from its beginning.
    exibicao_->Posicao(0);
    exibicao_->Maximo(maximo);
}

bool ContextoDaEtapa::NovoCentesimo(int posicao)
{
    const int centesimo = maximo_ > 0 ? static_cast<int>(static_cast<std::int64_t>(posicao) * 100 / maximo_) : 0;
    if (centesimo == centesimoMostrado_) return false;
    centesimoMostrado_ = centesimo;
    return true;
}

void ContextoDaEtapa::Posicao(int posicao)
{
    if (!exibicao_) return;
    exibicao_->Posicao(posicao);
    if (NovoCentesimo(posicao)) frame_roteirizacao::Application().ProcessMessages();
}

void ContextoDaEtapa::OcultaPainel()
{
    if (exibicao_) exibicao_->OcultaPainel();
}

void ContextoDaEtapa::Etapa(const std::string& legenda, int passos)
{
    if (!exibicao_) return;
    exibicao_->Mostra(legenda);
    Maximo(passos);
    exibicao_->Repinta();
}

void ContextoDaEtapa::Avanca(int feitos)
{
    if (!exibicao_) return;
    exibicao_->Posicao(feitos);
    if (NovoCentesimo(feitos)) exibicao_->Repinta();
}

namespace {

// The bar of a step that waits on statements: its length in steps, and how far their work has
// gone of the work that the step took its last time (one step short of the end until it ends).
// The first time there is no measure: the bar approaches the end, half way after
// kTrabalhoSemMedida units of work (about a search of two thousand orders).
constexpr int kPassosDaEspera = 100;
constexpr std::size_t kTrabalhoSemMedida = 250;
// A step of the bar that waits long (the work goes past its measure): the window is repainted
// every so many units all the same.
constexpr std::size_t kTrabalhoPorRepintura = 256;

int PassoDaEspera(std::size_t feito, std::size_t medida)
{
    if (medida > 0)
        return static_cast<int>(std::min<std::size_t>(kPassosDaEspera - 1, feito * kPassosDaEspera / medida));
    return static_cast<int>(feito * kPassosDaEspera / (feito + kTrabalhoSemMedida));
}

}  // namespace

void ContextoDaEtapa::Aguarda(const std::string& legenda, const std::string& chave,
                              const std::function<void()>& instrucoes)
{
    if (!exibicao_) return instrucoes();
    Etapa(legenda, kPassosDaEspera);
    std::size_t& medida = exibicao_->TrabalhoAnterior(chave);
    int passo = 0;
    std::size_t semRepintura = 0;
    db::WorkProgress trabalho(frame_roteirizacao::BancoDaBiblioteca(), [&, feito = std::size_t{0}]() mutable {
        // Inside the statement: the bar and the paint only, never the user's input.
        if (const int novo = PassoDaEspera(++feito, medida); novo != passo) {
            passo = novo;
            exibicao_->Posicao(passo);
        } else if (++semRepintura < kTrabalhoPorRepintura) {
            return;
        }
        semRepintura = 0;
        exibicao_->Repinta();
    });
    try {
        instrucoes();
    } catch (...) {
        trabalho.Rethrow();
        throw;
    }
    medida = trabalho.Units();
    exibicao_->Posicao(kPassosDaEspera);
    exibicao_->Repinta();
}

}  // namespace vorda::roteirizacao
