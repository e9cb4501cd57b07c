#pragma once
// The parameters plug-in as the host drives it, for end-to-end tests: loaded with dlopen, called
// through its four exports, unloaded when the object goes (or by Descarrega). What the host's database server sees
// of the plug-in's own session is recorded by a statement trace installed on every connection
// that the process opens.
#include <dlfcn.h>
#include <sqlite3.h>

#include <bit>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/Loader.h"

namespace vorda::test {

class PluginParametros {
public:
    static constexpr const char* kArquivo = "PluginParametrosVenda.so";

    PluginParametros()
    {
        const std::filesystem::path arquivo = host::RoutingPlugin::Locate(kArquivo);
        handle_ = dlopen(arquivo.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_) throw std::runtime_error(std::string("cannot load the plug-in: ") + dlerror());
        dbSyncXE_ = Export<void (*)(void*, void*, const char*)>("DBSyncXE");
        setEmpresa_ = Export<void (*)(double)>("SetEmpresa");
        formulario_ = Export<void (*)(void*, unsigned char)>("Ex_F_ParametrosVenda");
        libExit_ = Export<void (*)()>("LibExit");
    }
    ~PluginParametros() { Descarrega(); }
    PluginParametros(const PluginParametros&) = delete;
    PluginParametros& operator=(const PluginParametros&) = delete;

    // The exports as the host calls them. A failing export shows its message in the host's error
    // box (captioned "vorda-host") and returns normally.
    void DBSyncXE(const std::string& texto) const { dbSyncXE_(nullptr, nullptr, texto.c_str()); }
    void SetEmpresa(double codigo) const { setEmpresa_(codigo); }
    void MostraFormulario(bool modal) const { formulario_(nullptr, modal ? 1 : 0); }
    void LibExit() const { libExit_(); }
    void Descarrega()
    {
        if (handle_) dlclose(handle_);
        handle_ = nullptr;
    }

private:
    template <class F>
    F Export(const char* nome) const
    {
        void* simbolo = dlsym(handle_, nome);
        if (!simbolo) throw std::runtime_error(std::string("the plug-in does not export ") + nome);
        return std::bit_cast<F>(simbolo);
    }
    void* handle_ = nullptr;
    void (*dbSyncXE_)(void*, void*, const char*) = nullptr;
    void (*setEmpresa_)(double) = nullptr;
    void (*formulario_)(void*, unsigned char) = nullptr;
    void (*libExit_)() = nullptr;
};

// Every statement that the process's connections run (with the values bound), and the
// connections opened and closed, in order.
struct EventoServidor {
    enum Tipo { Abertura, Comando, Fechamento } tipo;
    sqlite3* conexao;
    std::string sql;    // with the values bound
    std::string texto;  // as the statement was written, with its parameters
};

class RastroDoServidor {
public:
    // Installed once for the process; the events of each test start from Limpa().
    static RastroDoServidor& Instancia()
    {
        static RastroDoServidor rastro;
        return rastro;
    }
    void Limpa() { eventos_.clear(); }
    const std::vector<EventoServidor>& Eventos() const { return eventos_; }
    // The statements of one connection, in order.
    std::vector<std::string> Comandos(sqlite3* conexao) const
    {
        std::vector<std::string> comandos;
        for (const auto& e : eventos_)
            if (e.tipo == EventoServidor::Comando && e.conexao == conexao) comandos.push_back(e.sql);
        return comandos;
    }
    // The connections opened since Limpa(), in order.
    std::vector<sqlite3*> Abertas() const
    {
        std::vector<sqlite3*> abertas;
        for (const auto& e : eventos_)
            if (e.tipo == EventoServidor::Abertura) abertas.push_back(e.conexao);
        return abertas;
    }
    bool Fechada(sqlite3* conexao) const
    {
        for (const auto& e : eventos_)
            if (e.tipo == EventoServidor::Fechamento && e.conexao == conexao) return true;
        return false;
    }

private:
    RastroDoServidor() { sqlite3_auto_extension(std::bit_cast<void (*)()>(&AoAbrir)); }

    static int AoAbrir(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        Instancia().eventos_.push_back({EventoServidor::Abertura, db, {}, {}});
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_CLOSE, &AoRastrear, nullptr);
        return SQLITE_OK;
    }
    static int AoRastrear(unsigned tipo, void*, void* p, void* x)
    {
        if (tipo == SQLITE_TRACE_CLOSE) {
            Instancia().eventos_.push_back({EventoServidor::Fechamento, static_cast<sqlite3*>(p), {}, {}});
            return 0;
        }
        auto* comando = static_cast<sqlite3_stmt*>(p);
        char* expandido = sqlite3_expanded_sql(comando);
        Instancia().eventos_.push_back({EventoServidor::Comando, sqlite3_db_handle(comando), expandido ? expandido : "",
                                        static_cast<const char*>(x)});
        sqlite3_free(expandido);
        return 0;
    }

    std::vector<EventoServidor> eventos_;
};

}  // namespace vorda::test
