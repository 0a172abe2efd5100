// Arithmetic on IP addresses: an address is a byte array in network order (4
// bytes IPv4, 16 bytes IPv6, empty for none), read from and written to text,
// ordered, grouped into inclusive ranges, CIDR blocks and ordered block lists
// (the IP filters are built from these), and compared with the machine's own.
#pragma once

#include "foundation/base/ResourceString.h"
#include "foundation/base/TypeInfo.h"
#include "foundation/base/Types.h"

namespace cy {

CY_RESOURCESTRING(AdressesIp, SAdresseIpInvalide, u"Adresse IP invalide.");
CY_RESOURCESTRING(AdressesIp, STexteAdresseIpInvalide, u"\"%s\" n'est pas une adresse IP valide.");
CY_RESOURCESTRING(AdressesIp, SSuffixeHorsBornes,
                  u"Le suffixe /%0.d est hors bornes, sa valeur doit être comprise entre 0 et %1:d.");
CY_RESOURCESTRING(AdressesIp, SPlageIpVide, u"Plage d'adresses IP vide.");
CY_RESOURCESTRING(AdressesIp, STexteBlocIpInvalide, u"\"%s\" n'est pas un bloc d'adresses IP valide.");

// An inclusive range; Debut and Fin have the same length.
#define CY_CHAMPS_TypePlageIp(C) C(TBytes, Debut) C(TBytes, Fin)
struct TypePlageIp {
  CY_CHAMPS_RECORD(TypePlageIp)

  // Called on a range whose Debut is not after R2's: extends this range over
  // R2 when R2 starts inside it or right after its end (True), True without
  // change when it already covers R2, False otherwise or for other lengths.
  Boolean AbsorberSuivante(const TypePlageIp& R2);
  friend bool operator==(const TypePlageIp&, const TypePlageIp&) = default;
};
CY_DECLARER_TYPEINFO_RECORD(TypePlageIp);

// A CIDR block: Plage runs from the address with every bit after the prefix
// cleared to the address with every bit after the prefix set.
#define CY_CHAMPS_TypeBlocIp(C) C(TypePlageIp, Plage) C(Integer, NombreBits)
struct TypeBlocIp {
  CY_CHAMPS_RECORD(TypeBlocIp)

  // 0 when the address lies in the block, negative before it, positive after.
  Integer ComparerAdresse(const TBytes& AAdresse) const;
  friend bool operator==(const TypeBlocIp&, const TypeBlocIp&) = default;
};
CY_DECLARER_TYPEINFO_RECORD(TypeBlocIp);

// Kept in address order (all IPv4 blocks before all IPv6 blocks), without
// overlaps.
using TypeBlocsIp = TArray<TypeBlocIp>;

enum TypeFormatIPv6 : Byte {
  FIP6_Complet = 0,            // 0000:0000:0000:0000:0000:0000:0000:0001
  FIP6_SansZerosInitiaux = 1,  // 0:0:0:0:0:0:0:1
  FIP6_Compresse = 2           // ::1
};

// 0.0.0.0/0 and ::/0.
const TypeBlocsIp& BlocsIpTous();
// 10.0.0.0/8, 172.16.0.0/12, 192.168.0.0/16, fc00::/7.
const TypeBlocsIp& BlocsIpPrives();
// 127.0.0.0/8, ::1/128.
const TypeBlocsIp& BlocsIpBoucleLocale();

// 0 for the same address; the difference of the lengths when they differ;
// else -1 or 1 from the first differing byte.
Integer ComparerAdressesIp(const TBytes& A, const TBytes& B);
// Same length and B <= A + 1.
Boolean EstAuPlusSuivante(const TBytes& A, const TBytes& B);
// A + 1 and A - 1 of the same length; False when the value wraps.
Boolean AdresseIpSuivante(const TBytes& A, TBytes& R);
Boolean AdresseIpPrecedente(const TBytes& A, TBytes& R);

// Empty text for an empty address; raises Exception "Adresse IP invalide."
// for a length other than 0, 4 or 16.
String AdresseIpEnTexte(const TBytes& A, TypeFormatIPv6 AFormat = FIP6_Compresse);
// Dotted IPv4 (decimal parts, leading zeros allowed) or IPv6 with at most one
// "::" and no zone or embedded IPv4 part; the empty text is the empty address.
Boolean EssayerTexteEnAdresseIp(const String& ATexte, TBytes& A);
// Raises EConvertError "\"%s\" n'est pas une adresse IP valide.".
TBytes TexteEnAdresseIp(const String& ATexte);

Boolean EstAdresseIpPrivee(const TBytes& A);
Boolean EstAdresseIpBoucleLocale(const TBytes& A);

// Raises Exception "Le suffixe /%0.d est hors bornes..." for a prefix outside
// 0 to 8 x the length.
TypeBlocIp CreerBlocIp(const TBytes& A, Integer ANombreBits);
// Halving search; the list must be in address order without overlaps. The
// empty address lies in no block.
Boolean EstDansBlocsIp(const TypeBlocsIp& ABlocs, const TBytes& A);
// The shortest list of blocks covering the range exactly, in address order;
// raises Exception "Plage d'adresses IP vide." when Fin is before Debut.
TypeBlocsIp DecomposerPlageIp(const TypePlageIp& APlage);
// The union of two ordered lists, overlapping or touching blocks merged.
TypeBlocsIp FusionnerBlocsIp(const TypeBlocsIp& A, const TypeBlocsIp& B);

// "address/bits".
String BlocIpEnTexte(const TypeBlocIp& ABloc, TypeFormatIPv6 AFormat = FIP6_Compresse);
// "address/bits" with a decimal prefix; the host bits are cleared.
Boolean EssayerTexteEnBlocIp(const String& ATexte, TypeBlocIp& ABloc);
// Raises EConvertError "\"%s\" n'est pas un bloc d'adresses IP valide.".
TypeBlocIp TexteEnBlocIp(const String& ATexte);
TypeBlocsIp CopierBlocsIp(const TypeBlocsIp& ABlocs);

// The machine's IPv4 addresses from its host name (empty when it does not
// resolve), and the same joined with ", ".
TArray<String> GetAdressesIPv4Poste();
String ListeAdressesPosteEnTexte();
Boolean EstTexteAdresseBoucleLocale(const String& ATexte);
// True when the text is an address of one of the machine's interfaces; a
// loopback address gives AReponseBoucleLocale.
Boolean EstAdresseDuPoste(const String& ATexte, Boolean AReponseBoucleLocale);
// Every text is an address of the machine (loopback addresses are not).
Boolean SontAdressesDuPoste(const TArray<String>& ATextes);

}  // namespace cy
