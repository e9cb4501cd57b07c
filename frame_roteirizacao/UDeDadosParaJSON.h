#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The vocabulary that maps columns of the host's boleto data to the field names of the
// boleto-registration web API, for a builder of JSON requests from a dataset row. The lists live
// from the library's load to its unload (CriaListasCampos / LiberaListasCampos).
namespace vorda::frame_roteirizacao {

// How a value is written into the JSON document.
enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(std::string aNomeColunaDataSet, std::string aNomeColunaAPI, TJSONTipoCampo aTipoDoCampoJSON)
        : FNomeColunaDataSet(std::move(aNomeColunaDataSet)),
          FNomeColunaAPI(std::move(aNomeColunaAPI)),
          FTipoDoCampoJSON(aTipoDoCampoJSON)
    {}

    const std::string& NomeColunaDataSet() const { return FNomeColunaDataSet; }
    void SetNomeColunaDataSet(std::string valor) { FNomeColunaDataSet = std::move(valor); }
    const std::string& NomeColunaAPI() const { return FNomeColunaAPI; }
    void SetNomeColunaAPI(std::string valor) { FNomeColunaAPI = std::move(valor); }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    void SetTipoDoCampoJSON(TJSONTipoCampo valor) { FTipoDoCampoJSON = valor; }

private:
    std::string FNomeColunaDataSet;
    std::string FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// A text list whose every line carries a TDeDadosParaJSON that the list owns.
class TListaCampos {
public:
    void AddObject(std::string chave, std::unique_ptr<TDeDadosParaJSON> objeto);
    std::size_t Count() const { return linhas_.size(); }
    const std::string& Strings(std::size_t indice) const { return linhas_.at(indice).first; }
    // The line's object, still owned by the list (null once the objects were freed).
    TDeDadosParaJSON* Objects(std::size_t indice) const { return linhas_.at(indice).second.get(); }
    // First line with that key (exact), or -1.
    int IndexOf(std::string_view chave) const;
    // Frees every attached object; the lines stay.
    void LiberaObjetos() noexcept;

private:
    std::vector<std::pair<std::string, std::unique_ptr<TDeDadosParaJSON>>> linhas_;
};

extern std::unique_ptr<TListaCampos> ListaCamposTitulo;
extern std::unique_ptr<TListaCampos> ListaCamposImpressao;
extern std::unique_ptr<TListaCampos> ListaCamposCedente;
extern std::unique_ptr<TListaCampos> ListaCamposConta;
extern std::unique_ptr<TListaCampos> ListaCamposConvenio;

// At the library's load: the five lists, created and filled in their order.
void CriaListasCampos();
// At the library's unload: each list freed, in the same order.
void LiberaListasCampos();
// Frees the list's objects, then the list, and clears the variable.
void LiberaListaCampos(std::unique_ptr<TListaCampos>& lista);

}  // namespace vorda::frame_roteirizacao
