#pragma once
// A Ravex route-planning API on 127.0.0.1 for the trip-monitoring tests, and the host rows that
// register it (API 1 with every resource of the route-planning calls):
//
//   vorda::test::RavexFalso ravex;           // the fake API, answering every call with success
//   ravex.Responde("enviarPedido", 400, R"({"success":false,"message":"recusado"})");
//   vorda::test::RegistraApiRavex(host, ravex.servidor.Url());
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/LocalHttpServer.h"
#include "support/TestHost.h"

namespace vorda::test {

inline constexpr const char* kSenhaCanario = "Canario#Senha-7731";
inline constexpr const char* kTokenCanario = "tok-CANARIO-9f3e1b";

struct RecursoRavex {
    const char* nome;
    const char* metodo;
    const char* caminho;  // as registered (with the placeholders)
    const char* padrao;   // the server's path pattern
    const char* sucesso;  // the reply of a success
    int status = 200;     // its status
};

// Every resource of the route-planning calls, with the reply of a success.
inline const std::vector<RecursoRavex>& RecursosRavex()
{
    static const std::vector<RecursoRavex> recursos = {
        {"Authenticate", "POST", "/token", "/token",
         R"({"access_token":"tok-CANARIO-9f3e1b","token_type":"bearer","expires_in":7200})"},
        {"enviarGrupoReferencia", "POST", "/api/grupo-referencia", "/api/grupo-referencia",
         R"({"success":true,"data":"GR-1"})"},
        {"ObterEstado", "GET", "/api/estado?sigla=:sigla&pais=:pais", "/api/estado",
         R"({"success":true,"data":{"id":52,"nome":"Goiás"}})"},
        {"obterCidade", "GET", "/api/cidade?estadoId=:estadoId&nome=:nome", "/api/cidade",
         R"({"success":true,"data":[{"id":5208707,"nome":"Goiânia"}]})"},
        {"enviarPontoReferencia", "POST", "/api/ponto-referencia", "/api/ponto-referencia",
         R"({"success":true,"data":"PR-101"})"},
        {"enviarProdutos", "POST", "/api/produto", "/api/produto", R"({"success":true,"data":"PROD-1"})"},
        {"enviarPedido", "POST", "/api/pedido", "/api/pedido", R"({"success":true,"data":"PED-1"})"},
        {"enviarItensPedido", "POST", "/api/pedido/:id_pedido/item", "/api/pedido/.*/item",
         R"({"success":true,"data":"IT-1"})"},
        {"obterRotas", "GET", "/api/rota?", "/api/rota", R"({"success":true,"data":[]})"},
        {"obterItensRota", "GET", "/api/rota/:id_rota/item", "/api/rota/.*/item", R"({"success":true,"data":[]})"},
        {"enviarTipoVeiculo", "POST", "/api/tipo-veiculo", "/api/tipo-veiculo", R"({"success":true,"data":"TV-1"})"},
        {"localizarTransportadora", "GET", "/api/transportadora/", "/api/transportadora/.*",
         R"({"success":true,"id":"TR-1"})"},
        {"enviarVeiculo", "POST", "/api/veiculo", "/api/veiculo", R"({"success":true,"data":"VE-1"})"},
        // The server matches decoded paths: an id with "/" in it spans segments.
        {"cancelarPedido", "PUT", "/api/rota/:roteiro_integracao_ravex/pedido/cancelar", "/api/rota/.*/pedido/cancelar",
         R"({"success":true,"data":"P-CANC"})"},
        {"cancelarRota", "PUT", "/api/rota/:roteiro_integracao_ravex/cancelar", "/api/rota/.*/cancelar",
         R"({"success":true,"data":"R-CANC"})"},
    };
    return recursos;
}

// What the fake received.
struct ChamadaRecebida {
    std::string recurso, metodo, alvo, corpo, autorizacao, aplicativo;
};

class RavexFalso {
public:
    struct Resposta {
        int status = 200;
        std::string corpo;
        int atrasoMs = 0;
        std::string local{};  // the Location of a redirect
    };

    RavexFalso() : RavexFalso(RecursosRavex()) {}
    // A fake of another provider: its resources, each with the reply of a success.
    explicit RavexFalso(const std::vector<RecursoRavex>& recursos)
    {
        for (const auto& r : recursos) {
            respostas_[r.nome] = {r.status, r.sucesso, 0};
            auto atende = [this, nome = std::string(r.nome)](const httplib::Request& req, httplib::Response& res) {
                Resposta resposta;
                {
                    std::lock_guard guarda(lock_);
                    chamadas_.push_back({nome, req.method, req.target, req.body, req.get_header_value("Authorization"),
                                         req.get_header_value("X-App-Trafegus")});
                    auto fila = filas_.find(nome);
                    if (fila != filas_.end() && !fila->second.empty()) {
                        resposta = fila->second.front();
                        fila->second.erase(fila->second.begin());
                    } else {
                        resposta = respostas_[nome];
                    }
                }
                for (int i = 0; i < resposta.atrasoMs / 10 && !parando_; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                res.status = resposta.status;
                if (!resposta.local.empty()) res.set_header("Location", resposta.local);
                res.set_content(resposta.corpo, "application/json");
            };
            const std::string metodo = r.metodo;
            if (metodo == "POST")
                servidor.Server().Post(r.padrao, atende);
            else if (metodo == "PUT")
                servidor.Server().Put(r.padrao, atende);
            else
                servidor.Server().Get(r.padrao, atende);
        }
        servidor.Start();
    }
    ~RavexFalso()
    {
        parando_ = true;
        servidor.Stop();
    }

    // The reply of every later call of the resource.
    void Responde(const std::string& recurso, int status, std::string corpo, int atrasoMs = 0)
    {
        std::lock_guard guarda(lock_);
        respostas_[recurso] = {status, std::move(corpo), atrasoMs};
    }
    // Every later call of the resource is redirected to `local` (a path of this fake or an address).
    void Redireciona(const std::string& recurso, int status, std::string local)
    {
        std::lock_guard guarda(lock_);
        respostas_[recurso] = {status, "{}", 0, std::move(local)};
    }
    // The reply of the next call only (queued in order), then the standing one again.
    void RespondeUmaVez(const std::string& recurso, int status, std::string corpo)
    {
        std::lock_guard guarda(lock_);
        filas_[recurso].push_back({status, std::move(corpo), 0});
    }
    // Drops the replies queued for the resource: its standing reply answers from now on.
    void LimpaFila(const std::string& recurso)
    {
        std::lock_guard guarda(lock_);
        filas_.erase(recurso);
    }
    std::vector<ChamadaRecebida> Chamadas() const
    {
        std::lock_guard guarda(lock_);
        return chamadas_;
    }
    std::vector<std::string> Recursos() const
    {
        std::vector<std::string> nomes;
        for (const auto& c : Chamadas()) nomes.push_back(c.recurso);
        return nomes;
    }
    void Esquece()
    {
        std::lock_guard guarda(lock_);
        chamadas_.clear();
    }

    LocalHttpServer servidor;

private:
    mutable std::mutex lock_;
    std::map<std::string, Resposta> respostas_;
    std::map<std::string, std::vector<Resposta>> filas_;
    std::vector<ChamadaRecebida> chamadas_;
    std::atomic<bool> parando_{false};
};

// The host rows of the API (id 1) and its resources at `url`.
inline void RegistraApiRavex(const TestHost& host, const std::string& url,
                             const std::vector<RecursoRavex>& recursos = RecursosRavex())
{
    host.Exec(
        "INSERT INTO \"VORDA_MAT.INTEGRACAO_API\" (ID_INTEGRACAO_API, NOME, USUARIO, SENHA, URL) VALUES (1, 'Ravex', "
        "' vorda ', '" +
        std::string(kSenhaCanario) + "', '" + url + "')");
    int id = 1;
    for (const auto& r : recursos)
        host.Exec(
            "INSERT INTO \"VORDA_MAT.INTEGRACAO_RECURSO\" (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, "
            "STORED_PROCEDURE, PONTEIRO_INTEGRACAO) VALUES (" +
            std::to_string(id++) + ", 1, '" + r.nome + "', '" + r.caminho + "', " +
            (std::string(r.nome) == "obterRotas" ? "'01/12/2025 08:00:00'" : "NULL") + ")");
}

}  // namespace vorda::test
