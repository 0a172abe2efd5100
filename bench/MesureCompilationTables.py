#!/usr/bin/env python3
"""Compile time of table declarations: writes one translation unit that
declares and defines 50 row records of 10 fields and their 50 tables of two
indexes each, and one that only includes their declarations, then compiles
each with the CI flags (-O1 -g0) and prints the best of three user times.
Then the same for stored layouts declared in the declaration form of the
storage layer: a unit of 130 stored records of 12 fields, 4 of them
references, with their layouts and instantiators, over rows and tables
declared in a header (as the table units would); and the unit of the rows'
and tables' declarations alone, whose time the layouts unit contains.

Usage: bench/MesureCompilationTables.py [repository root] [compiler] [tables|stockage]
"""
import os
import subprocess
import sys
import tempfile
import time

RACINE = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
COMPILATEUR = sys.argv[2] if len(sys.argv) > 2 else "g++"
TABLES = 50
TYPES = ["Cardinal", "String", "Integer", "Integer", "Double", "TDateTime", "Boolean", "Cardinal", "Int64", "Word"]


def entete():
    lignes = ["#pragma once", '#include "dataengine/DeclarationTable.h"', "namespace cy {"]
    for t in range(TABLES):
        champs = " ".join(f"C({typ}, Champ{i})" for i, typ in enumerate(TYPES))
        lignes.append(f"#define CY_CHAMPS_TypeLigneMesure{t}(C) {champs}")
        lignes.append(f"CY_DECLARER_LIGNE(TypeLigneMesure{t});")
        lignes.append(
            f'#define CY_INDEX_TTableMesure{t}(I) I(IndexCode, Unique, "", "Champ2") '
            f'I(IndexNom, NonUnique, "Champ6", "Champ1^", "!Champ3")'
        )
        lignes.append(f"CY_DECLARER_TABLE(TTableMesure{t}, TypeLigneMesure{t});")
    lignes.append("}")
    return "\n".join(lignes) + "\n"


def definitions():
    lignes = ['#include "TablesMesure.h"', "namespace cy {"]
    for t in range(TABLES):
        lignes.append(f"CY_DEFINIR_RECORD(TypeLigneMesure{t})")
        lignes.append(f"CY_DEFINIR_TABLE(TTableMesure{t})")
    lignes.append("}")
    return "\n".join(lignes) + "\n"


COUCHES = 130
TYPES_STOCKES = ["String", "Integer", "Double", "TDateTime", "Boolean", "Word", "Int64"]


def entete_stockage():
    lignes = ["#pragma once", '#include "dataengine/XiClientServeur.h"', "namespace cy {",
              "#define CY_CHAMPS_TypeLigneReferenceeMesure(C) C(Cardinal, Ident) C(String, Nom)",
              "CY_DECLARER_LIGNE(TypeLigneReferenceeMesure);",
              "#define CY_TABLE_TXiReferenceeMesure(I, R, G)",
              "CY_DECLARER_TABLE_CS(TXiReferenceeMesure, TypeLigneReferenceeMesure);"]
    for t in range(COUCHES):
        champs = "C(Cardinal, Ident) " + " ".join(f"C(Cardinal, NumeroRef{r})" for r in range(4)) + " " + \
            " ".join(f"C({typ}, Champ{i})" for i, typ in enumerate(TYPES_STOCKES))
        lignes.append(f"#define CY_CHAMPS_TypeLigneStockeeMesure{t}(C) {champs}")
        lignes.append(f"CY_DECLARER_LIGNE(TypeLigneStockeeMesure{t});")
        lignes.append(f"#define CY_TABLE_TXiStockeeMesure{t}(I, R, G)")
        lignes.append(f"CY_DECLARER_TABLE_CS(TXiStockeeMesure{t}, TypeLigneStockeeMesure{t});")
    lignes.append("}")
    return "\n".join(lignes) + "\n"


def dispositions():
    lignes = ['#include "TablesStockees.h"', '#include "storage/commun/ConversionsNetCY.h"', "namespace cy {"]
    for t in range(COUCHES):
        champs = "C(Cardinal, Ident) " + " ".join(f"C(Cardinal, IdentRef{r})" for r in range(4)) + " " + \
            " ".join(f"C({typ}, Champ{i})" for i, typ in enumerate(TYPES_STOCKES))
        lignes.append(f"#define CY_CHAMPS_TypeNetMesure{t}(C) {champs}")
        lignes.append(f"CY_DECLARER_RECORD(TypeNetMesure{t});")
        lignes.append(f"CY_DEFINIR_RECORD(TypeNetMesure{t})")
        conv = "V(Copie, Ident, Ident) " + " ".join(
            f"V(Reference, IdentRef{r}, NumeroRef{r}, TXiReferenceeMesure, ZeroAucun, Erreur)" for r in range(4)) + \
            " " + " ".join(f"V(Copie, Champ{i}, Champ{i})" for i in range(len(TYPES_STOCKES)))
        lignes.append(f"#define CY_CONVERSIONS_TNetMesure{t}(V) {conv}")
        lignes.append(f"CY_DEFINIR_NET_CY(TNetMesure{t}, TypeLigneStockeeMesure{t}, TypeNetMesure{t});")
        lignes.append(f"CY_DECLARER_INSTANCIATEUR_NET_CY(Mesure{t});")
        lignes.append(f"const TypeDeclarationNetTableCY& DeclarationMesure{t}() {{ static const TypeDeclarationNetTableCY "
                      f"s{{.Nom = u\"MESURE{t}\", .ClasseXi = &TXiStockeeMesure{t}::ClassInfo(), "
                      f".Courante = &FabriqueNetCY<TNetMesure{t}>}}; return s; }}")
        lignes.append(f'CY_DEFINIR_INSTANCIATEUR_NET_CY(Mesure{t}, u"TXiStockeeMesure{t}", DeclarationMesure{t});')
    lignes.append("}")
    return "\n".join(lignes) + "\n"


def entete_seule():
    return '#include "TablesStockees.h"\n#include "storage/commun/ConversionsNetCY.h"\n'


def utilisateur():
    return ('#include "TablesMesure.h"\n'
            "cy::Cardinal Essai(cy::TTableMesure7& T) { return T.Creer(cy::TypeLigneMesure7{}); }\n")


def mesurer(dossier, source):
    meilleur = None
    for _ in range(3):
        debut = os.times()
        subprocess.run([COMPILATEUR, "-std=c++20", "-O1", "-g0", "-Wall", "-Wextra", f"-I{RACINE}", f"-I{dossier}",
                        "-c", source, "-o", os.devnull], check=True)
        fin = os.times()
        duree = fin.children_user - debut.children_user
        meilleur = duree if meilleur is None else min(meilleur, duree)
    return meilleur


def main():
    partie = sys.argv[3] if len(sys.argv) > 3 else ""
    if partie != "tables":
        with tempfile.TemporaryDirectory() as dossier:
            for nom, texte in (("TablesStockees.h", entete_stockage()), ("Dispositions.cpp", dispositions()),
                               ("EnteteSeule.cpp", entete_seule())):
                with open(os.path.join(dossier, nom), "w", encoding="utf-8") as f:
                    f.write(texte)
            print(f"{COUCHES} stored records of 12 fields (4 references) with their layouts in one unit: "
                  f"{mesurer(dossier, os.path.join(dossier, 'Dispositions.cpp')):.2f} s")
            print(f"the same unit's includes alone (rows, tables, the form): "
                  f"{mesurer(dossier, os.path.join(dossier, 'EnteteSeule.cpp')):.2f} s")
    if partie == "stockage":
        return
    with tempfile.TemporaryDirectory() as dossier:
        for nom, texte in (("TablesMesure.h", entete()), ("Definitions.cpp", definitions()),
                           ("Utilisateur.cpp", utilisateur())):
            with open(os.path.join(dossier, nom), "w", encoding="utf-8") as f:
                f.write(texte)
        print(f"{TABLES} tables declared and defined in one unit: "
              f"{mesurer(dossier, os.path.join(dossier, 'Definitions.cpp')):.2f} s")
        print(f"a unit that includes their declarations: "
              f"{mesurer(dossier, os.path.join(dossier, 'Utilisateur.cpp')):.2f} s")


if __name__ == "__main__":
    main()
