#pragma once
// A round trip of every class a module registered, through the SOAP runtime: each class with
// nothing set and with every property set (contracts and array items as empty objects of their
// declared class, one level deep) is written as document/literal and read back equal.
//
//   for (const auto& falha : vorda::test::IdaVoltaDoModulo("ApisulLogProd")) ADD_FAILURE() << falha;
#include <cstdint>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "platform/soap/Contract.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/XmlDocument.h"

namespace vorda::test {

// The text that an element of a simple kind carries in the sample; empty for the other kinds.
inline std::string TextoDeAmostra(std::type_index tipo)
{
    if (tipo == typeid(std::string)) return "amostra";
    if (tipo == typeid(bool)) return "true";
    if (tipo == typeid(std::int16_t) || tipo == typeid(std::int32_t) || tipo == typeid(std::int64_t) ||
        tipo == typeid(std::uint8_t))
        return "7";
    if (tipo == typeid(double)) return "1.5";
    if (tipo == typeid(std::unique_ptr<soap::TXSDateTime>)) return "2024-03-05T14:07:09";
    if (tipo == typeid(std::unique_ptr<soap::TXSDecimal>)) return "1234.56";
    return {};
}

// Sets every property of the object by reading it from a sample element; answers how many it could
// not set (an enumeration, or an array of them, takes no sample: its own tests hold its literals).
inline std::size_t PreencheTudo(soap::TRemotable& objeto, const soap::RemotableRegistry& registro)
{
    std::size_t semAmostra = 0;
    pugi::xml_document amostras;
    soap::XmlReader leitor(registro, amostras);
    for (const soap::ClassInfo* nivel : objeto.Class().Levels())
        for (const soap::PropInfo& prop : nivel->Properties()) {
            auto elemento = amostras.append_child(std::string(prop.name).c_str());
            soap::ItemSpec itens;
            if (prop.Inline()) {
                itens.name = registro.PropertyOption({typeid(objeto), nivel->Type()}, prop.name, soap::kArrayItemName)
                                 .value_or(std::string(prop.name));
                itens.inlineItems = true;
                elemento.append_child(itens.name.c_str());
            } else if (*prop.valueType == typeid(soap::XmlDocument)) {
                elemento.append_child("xs:element").append_attribute("name").set_value("Table");
            } else if (const auto texto = TextoDeAmostra(*prop.valueType); !texto.empty()) {
                elemento.text().set(texto.c_str());
            } else {
                elemento.append_child("item");  // one item of an array, an empty contract
            }
            try {
                prop.read(leitor, elemento, objeto, itens);
            } catch (const soap::SoapError&) {
                ++semAmostra;
            }
        }
    return semAmostra;
}

inline std::string Escreve(const soap::TRemotable& objeto, const soap::RemotableRegistry& registro)
{
    pugi::xml_document documento;
    auto raiz = documento.append_child("message");
    soap::XmlWriter escritor(soap::MessageStyle::DocumentLiteral, registro, raiz);
    auto valor = escritor.AddElement(raiz, "urn:amostra", "valor");
    escritor.WriteObject(valor, objeto, objeto.Class());
    std::ostringstream texto;
    documento.save(texto, "", pugi::format_raw | pugi::format_no_declaration);
    return texto.str();
}

inline std::unique_ptr<soap::TRemotable> Le(const soap::TypeRecord& classe, const std::string& texto,
                                            const soap::RemotableRegistry& registro)
{
    pugi::xml_document documento;
    documento.load_string(texto.c_str());
    soap::XmlReader leitor(registro, documento.document_element());
    auto objeto = classe.create();
    leitor.ReadObject(documento.document_element().first_child(), *objeto);
    return objeto;
}

inline std::size_t ElementosEscritos(const std::string& texto)
{
    pugi::xml_document documento;
    documento.load_string(texto.c_str());
    const auto valor = documento.document_element().first_child();
    return static_cast<std::size_t>(std::distance(valor.children().begin(), valor.children().end()));
}

inline std::size_t TotalDePropriedades(const soap::TRemotable& objeto)
{
    std::size_t total = 0;
    for (const soap::ClassInfo* nivel : objeto.Class().Levels()) total += nivel->Properties().size();
    return total;
}

// The failures of the module's round trips (empty when every class came back equal).
// semAmostra, when given, counts the properties that took no sample.
inline std::vector<std::string> IdaVoltaDoModulo(std::string_view modulo, std::size_t* semAmostra = nullptr,
                                                 const soap::RemotableRegistry& registro = soap::RemClassRegistry())
{
    std::vector<std::string> falhas;
    std::size_t naoPreenchidas = 0;
    for (const auto& classe : registro.Records()) {
        if (classe.unit != modulo || !classe.create) continue;
        for (const bool cheio : {false, true}) {
            try {
                auto original = classe.create();
                const std::size_t vazias = cheio ? PreencheTudo(*original, registro) : 0;
                naoPreenchidas += vazias;
                const std::string texto = Escreve(*original, registro);
                auto lido = Le(classe, texto, registro);
                if (!soap::Equal(*original, *lido))
                    falhas.push_back(classe.name + (cheio ? " (cheio): " : ": ") + texto);
                if (cheio && vazias == 0 && ElementosEscritos(texto) != TotalDePropriedades(*original))
                    falhas.push_back(classe.name + " não escreveu cada propriedade definida: " + texto);
            } catch (const std::exception& e) {
                falhas.push_back(classe.name + ": " + e.what());
            }
        }
    }
    if (semAmostra) *semAmostra = naoPreenchidas;
    return falhas;
}

}  // namespace vorda::test
