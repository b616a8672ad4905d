<!-- Walking into Mill Farm for the first time: Wenna comes down the lane, greets the traveller and shows the farm. -->
<plot index="1">
  <step at="0" type="ADDNPC" row="140192002" id="1" point="24 0.3 44" euler="0 90 0" audio="580140031"/>
  <step at="0.2" type="TITLEMSG" text="Mill Farm" speed="0.8" time="3" path="j" action="0"/>
  <step at="0.5" type="ENTITYMOVE" id="1" speed="2.5">
    <way at="28 0 43"/> <way at="31 0 41"/>
  </step>
  <step at="1" type="ENTITYMESSAGE" id="1" text="Who comes down my lane?" time="2.4"/>
  <step at="1" type="CAMERAPATH" path="Plot/Camera/MillFarm" time="0.5" smoothStart="true" smoothEnd="true"/>
  <step at="3.5" type="PLOTDIALOG" action="Wenna" text="Ah, player! You come just as the moonpetals open." speed="20" time="3"/>
  <step at="4" type="PLAYERMESSAGE" text="Good day to you." time="2"/>
  <step at="5" type="ENTITYACTION" id="1" point="31 0.3 41" euler="0 120 0" action="leisure" audio="580140032"/>
  <step at="5" type="SCENEEFFECT" path="Effect/Common/Heal" point="32 0.3 39" euler="0 0 0" time="2"/>
  <step at="6" type="ENTITYEFFECT" id="1" path="Effect/Common/Aura" euler="0 120 0" mount="1" time="2"/>
  <step at="6.5" type="PLOTDIALOG" action="player" text="They smell of rain." speed="20" time="2.5"/>
  <step at="7" type="PLAYEREFFECT" path="Effect/Common/LevelUp" euler="0 0 0" mount="0" time="1.5"/>
  <step at="7" type="UIEFFECT" path="Efx_equip_up01" point="0 120 0" time="1.5"/>
  <step at="7.5" type="PLAYAUDIO" audio="580140033"/>
  <step at="8" type="TITLEMSG" text="Spring at the farm" speed="0.8" time="4" path="j" action="1"/>
  <step at="9" type="INSERTTITLE" text="The moonpetals open for player"/>
  <step at="9" type="CAMERAEFFECT" path="ae_speia" time="2"/>
  <step at="10" type="PLAYERACTION" point="33 0.3 40" euler="0 -90 0" action="behavior_salute"/>
  <step at="10.5" type="25"/>
  <step at="12" type="PLOTEND"/>
</plot>
