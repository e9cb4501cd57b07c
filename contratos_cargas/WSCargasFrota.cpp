// The property tables of the vehicle of a load with its trailers, equipment, owner, model and tracker, and the people
// namespace's group, bank and certificate: each class's properties in wire order, with their occurrence.
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {

namespace embarcador_frota {

// The class name is passed separately to the macro, to StaticClass(), to Describe and to each row.
// A block copied for a new class must have the name changed in all of those places. The definition
// must also stay inside embarcador_frota, because the unqualified Veiculo4 is looked up there.
VORDA_SOAP_CLASS_DEFINED(Veiculo4)
const soap::ClassInfo& Veiculo4::StaticClass()
{
    // The first call builds this table. C++ makes concurrent first callers wait for it, and if
    // Describe throws, the next call tries again. Building it must not call this same
    // StaticClass(), since re-entering a static's initialiser is undefined. Rows follow character
    // codes, not a dictionary: RNTC stands before Reboques because 'N' is 78 and 'e' is 101, while
    // a sort that ignores case would swap them and change the wire order.
    static const auto info = soap::Describe<Veiculo4>({
        VORDA_SOAP_PROP(Veiculo4, Anexos, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, AnoFabricacao),
        VORDA_SOAP_PROP(Veiculo4, AnoModelo),
        VORDA_SOAP_PROP(Veiculo4, Ativo),
        VORDA_SOAP_PROP(Veiculo4, CapacidadeKG),
        VORDA_SOAP_PROP(Veiculo4, CapacidadeM3),
        VORDA_SOAP_PROP(Veiculo4, CapacidadeMaximaTanque),
        VORDA_SOAP_PROP(Veiculo4, CentroResultado, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, Codigo),
        VORDA_SOAP_PROP(Veiculo4, Cor, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, DataAquisicao, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, DataRetiradaCtrn, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, DataSuspensaoFim, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, DataSuspensaoInicio, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, DataValidadeGR, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, DescricaoMarcaVeiculo, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, DescricaoModeloVeiculo, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, Equipamentos, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, GrupoPessoaSegmento, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, KilometragemAtual),
        VORDA_SOAP_PROP(Veiculo4, MaxGross),
        VORDA_SOAP_PROP(Veiculo4, Modelo, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, ModeloVeicular, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, MotivoBloqueio, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, Motoristas, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, NumeroCartaoValePedagio, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, NumeroChassi, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, NumeroContainer, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, NumeroEquipamentoRastreador, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, NumeroFrota, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, NumeroMotor, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, OrdemReboque),
        VORDA_SOAP_PROP(Veiculo4, Placa, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, PossuiRastreador),
        VORDA_SOAP_PROP(Veiculo4, PossuiTagValePedagio, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, Proprietario, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, RNTC, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, Reboques, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, Renavam, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, SegmentoVeiculo, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, Tara),
        VORDA_SOAP_PROP(Veiculo4, TaraContainer),
        VORDA_SOAP_PROP(Veiculo4, TecnologiaRastreador, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, TipoCarroceria),
        VORDA_SOAP_PROP(Veiculo4, TipoComunicacaoRastreador, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, TipoPropriedadeVeiculo),
        VORDA_SOAP_PROP(Veiculo4, TipoRodado),
        VORDA_SOAP_PROP(Veiculo4, TipoTagValePedagio, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, TipoVeiculo),
        VORDA_SOAP_PROP(Veiculo4, Transportador, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, UF, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, ValorContainerAverbacao),
        VORDA_SOAP_PROP(Veiculo4, XCampo, soap::xoNillable),
        VORDA_SOAP_PROP(Veiculo4, XTexto, soap::xoNillable),
    });
    // The reference stays valid after the return because info has static storage. Callers share
    // this one const object, so they can compare or keep its address but cannot adjust the table
    // for their own use.
    return info;
}

// The toll supplier, purchase number and responsible party can be nil, but ValorValePedagio is not
// marked so. Code that fills this class therefore cannot use nil to say that there is no toll
// amount.
VORDA_SOAP_CLASS_DEFINED(Proprietario2)
const soap::ClassInfo& Proprietario2::StaticClass()
{
    static const auto info = soap::Describe<Proprietario2>({
        VORDA_SOAP_PROP(Proprietario2, CIOT, soap::xoNillable),
        VORDA_SOAP_PROP(Proprietario2, FornecedorValePedagio, soap::xoNillable),
        VORDA_SOAP_PROP(Proprietario2, NumeroCompraValePedagio, soap::xoNillable),
        VORDA_SOAP_PROP(Proprietario2, ResponsavelValePedagio, soap::xoNillable),
        VORDA_SOAP_PROP(Proprietario2, TipoTACVeiculo),
        VORDA_SOAP_PROP(Proprietario2, TransportadorTerceiro, soap::xoNillable),
        VORDA_SOAP_PROP(Proprietario2, ValorValePedagio),
    });
    return info;
}

// CodigoFIPE and CodigoIntegracao are two separate codes, each nillable on its own, so one can be
// present without the other. The axle count and the Arla 32 flag have no nil mark.
VORDA_SOAP_CLASS_DEFINED(Modelo2)
const soap::ClassInfo& Modelo2::StaticClass()
{
    // CodigoFIPE comes before CodigoIntegracao because the names first differ at 'F' and 'I'.
    // Where one name is the start of another, the shorter one goes first.
    static const auto info = soap::Describe<Modelo2>({
        VORDA_SOAP_PROP(Modelo2, Ativo),
        VORDA_SOAP_PROP(Modelo2, CodigoFIPE, soap::xoNillable),
        VORDA_SOAP_PROP(Modelo2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Modelo2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(Modelo2, Marca, soap::xoNillable),
        VORDA_SOAP_PROP(Modelo2, NumeroEixos),
        VORDA_SOAP_PROP(Modelo2, PossuiArla32),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(Marca2)
const soap::ClassInfo& Marca2::StaticClass()
{
    // A new row goes at its sorted place, not at the end, although the trailing comma makes
    // appending easy. A member called Codigo, for example, would go between Ativo and
    // CodigoIntegracao: it sorts after 'A' and is a prefix of the longer name.
    static const auto info = soap::Describe<Marca2>({
        VORDA_SOAP_PROP(Marca2, Ativo),
        VORDA_SOAP_PROP(Marca2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(Marca2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(Marca2, TipoVeiculo),
    });
    return info;
}

// These rows have the same names and flags as those of CentroResultado3, but the tables cannot be
// shared, because each row is bound to its class through the macro's first argument.
VORDA_SOAP_CLASS_DEFINED(SegmentoVeiculo2)
const soap::ClassInfo& SegmentoVeiculo2::StaticClass()
{
    static const auto info = soap::Describe<SegmentoVeiculo2>({
        VORDA_SOAP_PROP(SegmentoVeiculo2, Codigo),
        VORDA_SOAP_PROP(SegmentoVeiculo2, Descricao, soap::xoNillable),
    });
    return info;
}

// CodigoIntegracao can be nil while CodigoInterno has no such mark, so the two codes are not
// interchangeable as a key. TipoComunicacaoRastreador2 below has no CodigoInterno row at all.
VORDA_SOAP_CLASS_DEFINED(TecnologiaRastreador2)
const soap::ClassInfo& TecnologiaRastreador2::StaticClass()
{
    static const auto info = soap::Describe<TecnologiaRastreador2>({
        VORDA_SOAP_PROP(TecnologiaRastreador2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(TecnologiaRastreador2, CodigoInterno),
        VORDA_SOAP_PROP(TecnologiaRastreador2, Descricao, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(TipoComunicacaoRastreador2)
const soap::ClassInfo& TipoComunicacaoRastreador2::StaticClass()
{
    // Both rows are nillable, so this table does not promise a value that identifies the entry.
    // Code that matches on CodigoIntegracao has to handle nil.
    static const auto info = soap::Describe<TipoComunicacaoRastreador2>({
        VORDA_SOAP_PROP(TipoComunicacaoRastreador2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(TipoComunicacaoRastreador2, Descricao, soap::xoNillable),
    });
    return info;
}

// The member names differ from those of Veiculo4 for similar data: Chassi here and NumeroChassi
// there, Renavan here and Renavam there. A row gives no wire name apart from the member, so names
// must not be carried over from one table to the other.
VORDA_SOAP_CLASS_DEFINED(Equipamento2)
const soap::ClassInfo& Equipamento2::StaticClass()
{
    static const auto info = soap::Describe<Equipamento2>({
        VORDA_SOAP_PROP(Equipamento2, AnoFabricacao),
        VORDA_SOAP_PROP(Equipamento2, AnoModelo),
        VORDA_SOAP_PROP(Equipamento2, Ativo),
        VORDA_SOAP_PROP(Equipamento2, CapacidadeTanque),
        VORDA_SOAP_PROP(Equipamento2, CentroResultado, soap::xoNillable),
        VORDA_SOAP_PROP(Equipamento2, Chassi, soap::xoNillable),
        VORDA_SOAP_PROP(Equipamento2, Codigo),
        VORDA_SOAP_PROP(Equipamento2, Cor, soap::xoNillable),
        VORDA_SOAP_PROP(Equipamento2, DataAquisicao, soap::xoNillable),
        VORDA_SOAP_PROP(Equipamento2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(Equipamento2, Hodometro),
        VORDA_SOAP_PROP(Equipamento2, Horimetro),
        VORDA_SOAP_PROP(Equipamento2, Marca, soap::xoNillable),
        VORDA_SOAP_PROP(Equipamento2, Modelo, soap::xoNillable),
        VORDA_SOAP_PROP(Equipamento2, Numero, soap::xoNillable),
        VORDA_SOAP_PROP(Equipamento2, Renavan, soap::xoNillable),
        VORDA_SOAP_PROP(Equipamento2, Segmento, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_frota

namespace embarcador_financeiro {

// This class lives in a different namespace from the vehicle tables, so code in embarcador_frota
// has to qualify its name. The position of the block in the file does not matter at run time,
// since each table is built on its own first call.
VORDA_SOAP_CLASS_DEFINED(CentroResultado3)
const soap::ClassInfo& CentroResultado3::StaticClass()
{
    static const auto info = soap::Describe<CentroResultado3>({
        VORDA_SOAP_PROP(CentroResultado3, Codigo),
        VORDA_SOAP_PROP(CentroResultado3, Descricao, soap::xoNillable),
    });
    return info;
}

}  // namespace embarcador_financeiro

namespace embarcador_pessoas {

VORDA_SOAP_CLASS_DEFINED(GrupoPessoa2)
const soap::ClassInfo& GrupoPessoa2::StaticClass()
{
    // All four rows are nillable, so a group may arrive with neither code nor description, and its
    // two lists have to be checked for nil before they are walked.
    static const auto info = soap::Describe<GrupoPessoa2>({
        VORDA_SOAP_PROP(GrupoPessoa2, CodigoIntegracao, soap::xoNillable),
        VORDA_SOAP_PROP(GrupoPessoa2, Descricao, soap::xoNillable),
        VORDA_SOAP_PROP(GrupoPessoa2, ModelosVeiculares, soap::xoNillable),
        VORDA_SOAP_PROP(GrupoPessoa2, TiposOperacaoes, soap::xoNillable),
    });
    return info;
}

// Even CodigoBanco is nillable here, so a bank object that is present does not by itself mean that
// a bank is identified.
VORDA_SOAP_CLASS_DEFINED(Banco2)
const soap::ClassInfo& Banco2::StaticClass()
{
    static const auto info = soap::Describe<Banco2>({
        VORDA_SOAP_PROP(Banco2, CodigoBanco, soap::xoNillable),
        VORDA_SOAP_PROP(Banco2, NomeBanco, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(Certificado2)
const soap::ClassInfo& Certificado2::StaticClass()
{
    // No row is nillable here, unlike the dates of Veiculo4, so a validity limit cannot be left
    // open by sending nil. DataFim precedes DataInicio because 'F' sorts before 'I': the end date
    // is written before the start date, and reading code must not expect them in time order.
    static const auto info = soap::Describe<Certificado2>({
        VORDA_SOAP_PROP(Certificado2, CertificadoAtivo),
        VORDA_SOAP_PROP(Certificado2, DataFim),
        VORDA_SOAP_PROP(Certificado2, DataInicio),
    });
    return info;
}

}  // namespace embarcador_pessoas
}  // namespace vorda::contratos_cargas
