#pragma once
#include <cstddef>
#include <functional>
#include <string>

// The progress of a step: what it shows on the route-planning form's progress panel while it runs.
namespace vorda::roteirizacao {

// What a step shows of its progress (a send's, an initial load's, a writer's, the search's, the
// SEFAZ check's): the route-planning form shows it on its progress panel (pnlProgressBar with
// cxLblProgressBar and cxProgressBar), and hands itself to them as the display.
class ProgressoDaEtapa {
public:
    virtual ~ProgressoDaEtapa() = default;
    // The panel shown with `legenda`, its bar at the start.
    virtual void Mostra(const std::string& legenda) = 0;
    virtual void Legenda(const std::string& texto) = 0;
    virtual void Maximo(int maximo) = 0;
    virtual void Posicao(int posicao) = 0;
    virtual void OcultaPainel() = 0;
    // The windows repainted with the panel as it stands, the user's input held: also from inside
    // a statement's work, where nothing may use the connection.
    virtual void Repinta() = 0;
    // The database's work (WorkProgress units) that the step of this key took the last time it
    // ran, 0 before its first run: the measure of its next bar, kept by the display.
    virtual std::size_t& TrabalhoAnterior(const std::string& chave) = 0;
};

// What a step is handed to show its progress: the display, or none (nothing is shown then).
class ContextoDaEtapa {
public:
    explicit ContextoDaEtapa(ProgressoDaEtapa* exibicao = nullptr) : exibicao_(exibicao) {}

    void Legenda(const std::string& texto);
    void Maximo(int maximo);
    // The bar moves with the work and the window stays responsive: the pending messages are
    // processed at each hundredth of the records, not at every record.
    void Posicao(int posicao);
    void OcultaPainel();

    // A step that must run whole (a walk over a list, the orders selected, checked
    // or marked under the write lock): the panel shown with `legenda`, its bar from 0 to `passos`
    // as Avanca tells it, the window repainted at each hundredth with the user's input held.
    void Etapa(const std::string& legenda, int passos);
    void Avanca(int feitos);
    // A step that waits on the database's statements (`instrucoes`): the panel shows `legenda`
    // and its bar moves with the statements' work, measured against what the step of `chave`
    // took its last time (one step short of the end until it ends; the first time it approaches
    // the end), the window repainted as it moves, the user's input held.
    void Aguarda(const std::string& legenda, const std::string& chave, const std::function<void()>& instrucoes);

private:
    // At a new hundredth of the bar, true once for it.
    bool NovoCentesimo(int posicao);
    ProgressoDaEtapa* exibicao_;
    int maximo_ = 0;
    int centesimoMostrado_ = -1;
};

}  // namespace vorda::roteirizacao
