// What each handler does. Unit1.cpp wires the events to them; a handler that calls another does
// so directly.
#include "Unit1.h"

#include "ui_Unit1.h"

namespace ventaro {

void TForm1::FormCreate() {}
void TForm1::Button1Click() {}
void TForm1::Button2Click() {}
void TForm1::Button3Click() {}
void TForm1::Button4Click() {}
void TForm1::ScrollBar1Change() {}
void TForm1::ScrollBar2Change() {}
void TForm1::ScrollBar3Change() {}
void TForm1::ScrollBar4Change() {}
void TForm1::TrackBar1Change() {}
void TForm1::TrackBar2Change() {}
void TForm1::TrackBar3Change() {}
void TForm1::TrackBar4Change() {}
void TForm1::TrackBar5Change() {}
void TForm1::TrackBar6Change() {}
void TForm1::TrackBar7Change() {}
void TForm1::TrackBar8Change() {}
void TForm1::RadioButton1Click() {}
void TForm1::RadioButton2Click() {}
void TForm1::RadioButton3Click() {}
void TForm1::Edit1Exit() {}
void TForm1::Edit2Exit() {}
void TForm1::Edit3Exit() {}
void TForm1::Edit4Exit() {}
void TForm1::Edit5Exit() {}
void TForm1::Edit6Exit() {}
void TForm1::Edit7Exit() {}
void TForm1::Edit8Exit() {}
void TForm1::Edit9Exit() {}
void TForm1::Edit10Exit() {}
void TForm1::Edit11Exit() {}
void TForm1::Edit13Exit() {}
void TForm1::Edit14Exit() {}
void TForm1::Edit15Exit() {}

}  // namespace ventaro
