// The icon, key face and about box tests share one executable and one QApplication.
#pragma once

int RunAppIconTests(int argc, char** argv);
int RunKeyFaceTests(int argc, char** argv);
int RunAboutBoxTests(int argc, char** argv);
