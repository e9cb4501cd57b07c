#pragma once
// Contracts of an imaginary service, covering every kind of property the runtime knows.
#include <string>
#include <vector>

#include "platform/soap/Codecs.h"
#include "platform/soap/Remotable.h"

namespace vorda::soap::testing {

inline constexpr std::string_view kPessoasNs = "http://schemas.example.org/2004/07/Pessoas";
inline constexpr std::string_view kArraysNs = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";

enum class Situacao { Ativa, Inativa, Bloqueada };
const EnumInfo& EnumInfoOf(Situacao);

class Endereco2 : public TRemotable {
    VORDA_SOAP_CLASS(Endereco2)
    std::string Cidade;  // required
    Opt<std::string> Rua;
    Opt<std::int32_t> Numero;
};
class Endereco : public Endereco2 {};  // the element class

class Pessoa2 : public TRemotable {
    VORDA_SOAP_CLASS(Pessoa2)
    Opt<std::string> Nome;
    Opt<bool> Ativo;
    Opt<std::int16_t> Filhos;
    Opt<std::uint8_t> Idade;
    Opt<std::int64_t> Documento;
    Opt<double> Saldo;
    Opt<std::unique_ptr<TXSDecimal>> Limite;
    Opt<std::unique_ptr<TXSDateTime>> Nascimento;
    Opt<Situacao> Estado;
    Opt<std::unique_ptr<Endereco2>> Residencia;
    Opt<ObjectArray<Endereco2>> Outros;
    Opt<std::vector<std::string>> Apelidos;
    Opt<std::vector<std::int32_t>> Notas;
    Opt<ByteArray> Foto;
};
class Pessoa : public Pessoa2 {};

// A contract derived from another: its elements follow the base's.
class Cliente2 : public Pessoa2 {
    VORDA_SOAP_CLASS(Cliente2)
    Opt<std::string> Codigo;
    Opt<std::unique_ptr<Endereco2>> Entrega;
};

// A contract that holds contracts of its own class.
class No2 : public TRemotable {
    VORDA_SOAP_CLASS(No2)
    Opt<std::string> Nome;
    Opt<std::unique_ptr<No2>> Filho;
    Opt<ObjectArray<No2>> Filhos;
};

using ArrayOfEndereco = ObjectArray<Endereco2>;
using ArrayOfstring = std::vector<std::string>;

// Registers the contracts above once (the test programs share the process-wide registries).
void RegisterTestContracts();

}  // namespace vorda::soap::testing
