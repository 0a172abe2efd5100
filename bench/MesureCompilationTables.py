#!/usr/bin/env python3
"""Compile time of table declarations: writes one translation unit that
declares and defines 50 row records of 10 fields and their 50 tables of two
indexes each, and one that only includes their declarations, then compiles
each with the CI flags (-O1 -g0) and prints the best of three user times.

Usage: bench/MesureCompilationTables.py [repository root] [compiler]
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
