#pragma once
// Writing a contract as the body of a document/literal message and reading it back, as the SOAP
// runtime does with a request and a reply.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <memory>
#include <sstream>
#include <string>

#include "contratos_cargas/WSCargas.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/XmlCodec.h"

namespace vorda::contratos_cargas {

// The contract as the element <valor> of a message, in the namespace of its type.
template <class T>
std::string Mensagem(const std::unique_ptr<T>& valor)
{
    pugi::xml_document documento;
    auto raiz = documento.append_child("mensagem");
    soap::XmlWriter escritor(soap::MessageStyle::DocumentLiteral, soap::RemClassRegistry(), raiz);
    const auto identidade = escritor.IdentityOf(typeid(T));
    auto elemento = escritor.AddElement(raiz, identidade.ns, "valor");
    soap::Codec<std::unique_ptr<T>>::Write(escritor, elemento, valor, soap::ItemSpec{});
    std::ostringstream saida;
    documento.save(saida, "", pugi::format_raw);
    return saida.str();
}

// A message's <valor> read as a T.
template <class T>
std::unique_ptr<T> Le(const std::string& texto)
{
    pugi::xml_document documento;
    if (!documento.load_string(texto.c_str())) throw soap::SoapError("not XML: " + texto.substr(0, 80));
    soap::XmlReader leitor(soap::RemClassRegistry(), documento.document_element());
    std::unique_ptr<T> valor;
    soap::Codec<std::unique_ptr<T>>::Read(leitor, documento.document_element().first_child(), valor, soap::ItemSpec{});
    return valor;
}

// The contract written and read back: what is read equals what was written.
template <class T>
void VoltaIgual(const std::unique_ptr<T>& original)
{
    const auto texto = Mensagem(original);
    const auto lido = Le<T>(texto);
    ASSERT_TRUE(lido);
    EXPECT_TRUE(soap::Equal(*original, *lido)) << texto << "\nread back as\n" << Mensagem(lido);
}

// A decimal member from its XML text.
inline std::unique_ptr<soap::TXSDecimal> Decimal(const char* texto)
{
    return std::make_unique<soap::TXSDecimal>(soap::TXSDecimal::FromXS(texto));
}

// A message whose vehicle holds the given child elements.
inline std::string ElementoVeiculo(const std::string& filhos)
{
    return "<mensagem xmlns:f=\"" + Contrato("Dominio.ObjetosDeValor.Embarcador.Frota") + "\"><f:valor>" + filhos +
           "</f:valor></mensagem>";
}

// The names of the child elements of the message's <valor>, in order.
inline std::vector<std::string> Filhos(const std::string& texto)
{
    pugi::xml_document documento;
    EXPECT_TRUE(documento.load_string(texto.c_str()));
    std::vector<std::string> nomes;
    for (auto filho : documento.document_element().first_child().children())
        nomes.emplace_back(soap::XmlReader::LocalName(filho));
    return nomes;
}

}  // namespace vorda::contratos_cargas
