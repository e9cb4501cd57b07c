#pragma once
// The registry's replies of the registration query, and a fake fiscal-document manager on the
// loopback address that answers with them and records each request.
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "support/LocalHttpServer.h"

namespace vorda::test {

// One infCad block; `endereco` empty leaves the <ender> out.
inline std::string Bloco(const std::string& ie, const std::string& cSit, const std::string& nome,
                         const std::string& endereco =
                             "<ender><xLgr>RUA 7</xLgr><nro>120</nro><xCpl>QD 5</xCpl>"
                             "<xBairro>SETOR OESTE</xBairro><cMun>5208707</cMun>"
                             "<xMun>GOIANIA</xMun><CEP>74110060</CEP></ender>")
{
    return "<infCad><IE>" + ie + "</IE><CNPJ>12345678000195</CNPJ><UF>GO</UF><cSit>" + cSit +
           "</cSit><indCredNFe>1</indCredNFe><xNome>" + nome +
           "</xNome><xFant>BOM PRECO</xFant>"
           "<xRegApur>NORMAL</xRegApur><CNAE>4711302</CNAE>" +
           endereco + "</infCad>";
}

inline std::string Resposta(const std::string& cStat, const std::string& xMotivo, const std::string& blocos = "")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
           "versao=\"2.00\"><infCons><verAplic>GO4.0</verAplic><cStat>" +
           cStat + "</cStat><xMotivo>" + xMotivo +
           "</xMotivo><UF>GO</UF><CNPJ>12345678000195</CNPJ><dhCons>2026-12-14T10:00:00-03:00</dhCons><cUF>52</cUF>" +
           blocos + "</infCons></retConsCad>";
}

inline std::string Ativo()
{
    return Resposta("111", "Consulta cadastro com uma ocorrência",
                    Bloco("109876543", "1", "SUPERMERCADO BOM PRE&amp;CO LTDA"));
}
inline std::string Inativo()
{
    return Resposta("111", "Consulta cadastro com uma ocorrência",
                    Bloco("109876543", "0", "SUPERMERCADO BOM PRECO LTDA"));
}
inline std::string Isento()
{
    return Resposta("259", "Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF");
}

// The manager: answers each document (CNPJConsCad) with its reply, with `status` as HTTP status.
class Gerenciador {
public:
    struct Pedido {
        std::string path, query, autorizacao;
        std::map<std::string, std::string> parametros, cabecalhos;
    };

    Gerenciador()
    {
        servidor.Server().Get(
            "/ManagerAPIWeb/nfe/conscad", [this](const httplib::Request& req, httplib::Response& res) {
                Pedido p;
                p.path = req.path;
                p.query = req.target.substr(req.target.find('?') + 1);
                for (const auto& [nome, valor] : req.params) p.parametros[nome] = valor;
                for (const char* nome : {"encode", "cnpj", "grupo", "Authorization", "User-Agent", "Accept"})
                    if (req.has_header(nome)) p.cabecalhos[nome] = req.get_header_value(nome);
                std::unique_lock trava(mutex_);
                pedidos_.push_back(p);
                if (mudos.count(p.parametros["CNPJConsCad"])) {
                    // Taken and never answered, until the manager stops: the client's time-out ends it.
                    parado_.wait(trava, [this] { return parar_; });
                    return;
                }
                const auto r = respostas.find(p.parametros["CNPJConsCad"]);
                const auto s = statusPorDocumento.find(p.parametros["CNPJConsCad"]);
                res.status = s == statusPorDocumento.end() ? status.load() : s->second;
                res.set_content(r == respostas.end() ? Isento() : r->second, "application/xml");
            });
        servidor.Start();
    }
    // Stopped first: its handler uses the members below (and a silent one waits for the stop).
    ~Gerenciador()
    {
        {
            const std::lock_guard trava(mutex_);
            parar_ = true;
        }
        parado_.notify_all();
        servidor.Stop();
    }

    std::vector<Pedido> Pedidos()
    {
        std::lock_guard trava(mutex_);
        return pedidos_;
    }

    std::map<std::string, std::string> respostas;  // set before the requests
    std::atomic<int> status{200};
    std::map<std::string, int> statusPorDocumento;  // set before the requests; others get `status`
    std::set<std::string> mudos;                    // documents never answered; set before the requests
    LocalHttpServer servidor;

private:
    std::mutex mutex_;
    std::condition_variable parado_;
    bool parar_ = false;
    std::vector<Pedido> pedidos_;
};

}  // namespace vorda::test
